import { errorCode } from '../errors';
import { Timestamp } from '../values';

/** A failed expectation inside a conformance case. */
export class ConformanceFailure extends Error {
  override name = 'ConformanceFailure';
}

export function check(condition: unknown, message: string): asserts condition {
  if (!condition) throw new ConformanceFailure(message);
}

/** Deep equality of stored values; timestamps compare by their instant. */
export function equal(actual: unknown, expected: unknown, message: string): void {
  const a = JSON.stringify(canonical(actual));
  const e = JSON.stringify(canonical(expected));
  if (a !== e) throw new ConformanceFailure(`${message}: expected ${e}, got ${a}`);
}

/** Expects the promise to fail with one of the codes (a service prefix such as "functions/" is ignored). */
export async function rejects(work: Promise<unknown> | (() => unknown), codes: string | readonly string[], message: string): Promise<Error> {
  const allowed = typeof codes === 'string' ? [codes] : codes;
  try {
    await (typeof work === 'function' ? work() : work);
  } catch (error) {
    const code = errorCode(error);
    if (!allowed.some((expected) => code === expected || code.endsWith(`/${expected}`))) {
      throw new ConformanceFailure(`${message}: expected code ${allowed.join(' or ')}, got "${code}" (${String((error as Error)?.message)})`);
    }
    return error as Error;
  }
  throw new ConformanceFailure(`${message}: expected a failure with code ${allowed.join(' or ')}, but it succeeded`);
}

/** Resolves when `condition` holds, checking after each event-loop turn; fails after `ms`. */
export async function eventually(condition: () => boolean, message: string, ms = 5000): Promise<void> {
  const start = Date.now();
  while (!condition()) {
    if (Date.now() - start > ms) throw new ConformanceFailure(`${message} (waited ${ms} ms)`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

/** Lets pending callbacks run, so that something that should not happen gets its chance to. */
export function settle(ms = 50): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/** True when the promise has not settled after `ms`. */
export async function staysPending(promise: Promise<unknown>, ms = 100): Promise<boolean> {
  let settled = false;
  promise.then(
    () => (settled = true),
    () => (settled = true),
  );
  await settle(ms);
  return !settled;
}

function canonical(value: unknown): unknown {
  if (value instanceof Timestamp) return { timestamp: value.toMillis() };
  if (value instanceof Date) return { timestamp: value.getTime() };
  if (Array.isArray(value)) return value.map(canonical);
  if (typeof value === 'number' && Number.isNaN(value)) return 'NaN';
  if (value !== null && typeof value === 'object') {
    return Object.fromEntries(
      Object.keys(value)
        .sort()
        .map((key) => [key, canonical((value as Record<string, unknown>)[key])]),
    );
  }
  return value;
}
