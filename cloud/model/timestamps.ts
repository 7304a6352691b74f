import { ServerTimestampValue, Timestamp } from '../values';

/**
 * Milliseconds of a time read back from a document, tolerant of every shape one may have taken:
 * a Timestamp, an object with `seconds` (as a Timestamp turns into in JSON), a Date, a date string
 * or milliseconds. A server timestamp still waiting for the store reads as its local estimate,
 * never as 0. Anything unreadable is 0.
 */
export function readTimestampMs(value: unknown): number {
  if (value instanceof Timestamp) return value.toMillis();
  if (value instanceof ServerTimestampValue) return value.estimate;
  if (value instanceof Date) return finite(value.getTime());
  if (typeof value === 'number') return finite(value);
  if (typeof value === 'string') return finite(Date.parse(value));
  if (typeof value === 'object' && value !== null) {
    const { seconds, nanoseconds } = value as { seconds?: unknown; nanoseconds?: unknown };
    if (typeof seconds === 'number' && Number.isFinite(seconds)) {
      return seconds * 1000 + (typeof nanoseconds === 'number' && Number.isFinite(nanoseconds) ? nanoseconds / 1e6 : 0);
    }
  }
  return 0;
}

function finite(ms: number): number {
  return Number.isFinite(ms) ? ms : 0;
}
