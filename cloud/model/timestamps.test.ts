import { describe, expect, it } from 'vitest';
import { serverTimestamp, Timestamp } from '../values';
import { readTimestampMs } from './timestamps';

describe('readTimestampMs', () => {
  it.each([
    ['a Timestamp', Timestamp.fromMillis(1_700_000_000_123), 1_700_000_000_123],
    ['an object with seconds', { seconds: 1_700_000_000, nanoseconds: 5e8 }, 1_700_000_000_500],
    ['a Timestamp after a JSON round trip', JSON.parse(JSON.stringify(Timestamp.fromMillis(42_000))), 42_000],
    ['a Date', new Date(1234), 1234],
    ['a date string', '2024-01-02T03:04:05.000Z', Date.UTC(2024, 0, 2, 3, 4, 5)],
    ['milliseconds', 99, 99],
    ['an invalid date', new Date(Number.NaN), 0],
    ['an unreadable string', 'soon', 0],
    ['null', null, 0],
    ['a map without seconds', { at: 5 }, 0],
  ])('%s', (_name, value, expected) => {
    expect(readTimestampMs(value)).toBe(expected);
  });

  it('reads a pending server timestamp as its local estimate, also after a JSON round trip', () => {
    const before = Date.now();
    const pending = serverTimestamp();
    const after = Date.now();
    for (const value of [pending, JSON.parse(JSON.stringify({ at: pending })).at]) {
      const ms = readTimestampMs(value);
      expect(ms).toBeGreaterThanOrEqual(before);
      expect(ms).toBeLessThanOrEqual(after);
    }
  });
});
