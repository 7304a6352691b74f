import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { AppCheckThrottledError, MAX_RETRIES_MESSAGE } from './modelErrors';
import { retryWithBackoff } from './retryWithBackoff';

function httpFailure(status: number): Error {
  return Object.assign(new Error(`Error fetching from https://model: [${status} Status] nope`), {
    code: 'fetch-error',
    customErrorData: { status },
  });
}

/** An operation that fails with each of `failures` in turn, then succeeds with "done". */
function failingWith(...failures: unknown[]) {
  const queue = [...failures];
  return vi.fn(async () => {
    if (queue.length > 0) throw queue.shift();
    return 'done';
  });
}

let warn: MockInstance<typeof console.warn>;
let report: MockInstance<typeof console.error>;

beforeEach(() => {
  vi.useFakeTimers();
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  report = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
});

describe('retryWithBackoff', () => {
  it('retries a 429 three times, waiting 2, 4 and 8 s, then throws the fourth failure', async () => {
    const failures = [httpFailure(429), httpFailure(429), httpFailure(429), httpFailure(429)];
    const operation = failingWith(...failures);
    const result = retryWithBackoff(operation);
    const settled = expect(result).rejects.toBe(failures[3]);

    await vi.advanceTimersByTimeAsync(0);
    expect(operation).toHaveBeenCalledTimes(1);
    for (const [waitMs, callsAfter] of [[2000, 2], [4000, 3], [8000, 4]] as const) {
      await vi.advanceTimersByTimeAsync(waitMs - 1);
      expect(operation).toHaveBeenCalledTimes(callsAfter - 1);
      await vi.advanceTimersByTimeAsync(1);
      expect(operation).toHaveBeenCalledTimes(callsAfter);
    }
    await settled;
    expect(warn.mock.calls.map((call) => call[0])).toEqual([
      '[AI] Retrying after fetch-error (attempt 1/4)...',
      '[AI] Retrying after fetch-error (attempt 2/4)...',
      '[AI] Retrying after fetch-error (attempt 3/4)...',
    ]);
    expect(report).toHaveBeenCalledTimes(1);
  });

  it.each([400, 403])('does not retry a %i and reports it', async (status) => {
    const failure = httpFailure(status);
    const operation = failingWith(failure);
    await expect(retryWithBackoff(operation)).rejects.toBe(failure);
    expect(operation).toHaveBeenCalledTimes(1);
    expect(report).toHaveBeenCalledWith('[AI] retryWithBackoff failed', expect.objectContaining({
      tags: { operation: 'retryWithBackoff', code: 'fetch-error' },
      attempt: 1,
      attempts: 4,
    }));
  });

  it('reads "[503 …]" from a message and retries until the operation succeeds', async () => {
    const operation = failingWith(new Error('[503 Service Unavailable] busy'));
    const result = retryWithBackoff(operation);
    await vi.advanceTimersByTimeAsync(2000);
    await expect(result).resolves.toBe('done');
    expect(operation).toHaveBeenCalledTimes(2);
    expect(warn).toHaveBeenCalledWith('[AI] Retrying after error (attempt 1/4)...');
  });

  it('turns an App Check throttle into AppCheckThrottledError with retryAfter, without retrying', async () => {
    const operation = failingWith(
      new Error('AppCheck: Requests throttled due to previous 403 error. Attempts allowed again after 00m:12s (appcheck/throttled).'),
    );
    const error = await retryWithBackoff(operation).catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(AppCheckThrottledError);
    expect(error).toMatchObject({ name: 'AppCheckThrottledError', message: 'appcheck/throttled', retryAfter: '00m:12s' });
    expect(operation).toHaveBeenCalledTimes(1);
  });

  it('retries a network failure while online and, after the last attempt, only logs it', async () => {
    const failures = Array.from({ length: 2 }, () => new TypeError('Failed to fetch'));
    const operation = failingWith(...failures);
    const result = retryWithBackoff(operation, 2);
    const settled = expect(result).rejects.toBe(failures[1]);
    await vi.advanceTimersByTimeAsync(2000);
    await settled;
    expect(operation).toHaveBeenCalledTimes(2);
    expect(report).not.toHaveBeenCalled();
    expect(warn).toHaveBeenLastCalledWith('[AI] Network failure:', 'Failed to fetch');
  });

  it('fails with "Max retries exceeded" when allowed no attempt', async () => {
    const operation = failingWith();
    await expect(retryWithBackoff(operation, 0)).rejects.toThrow(MAX_RETRIES_MESSAGE);
    expect(operation).not.toHaveBeenCalled();
  });
});

describe('retryWithBackoff and aborts', () => {
  it('does not retry an aborted request', async () => {
    const aborted = new DOMException('The operation was aborted.', 'AbortError');
    const operation = failingWith(aborted);
    await expect(retryWithBackoff(operation)).rejects.toBe(aborted);
    expect(operation).toHaveBeenCalledTimes(1);
  });

  it('ends at once when its signal aborts during a wait, with no further attempt and no report', async () => {
    const controller = new AbortController();
    const operation = failingWith(httpFailure(503), httpFailure(503));
    const result = retryWithBackoff(operation, 4, { signal: controller.signal, backoffMs: 10 });
    const settled = expect(result).rejects.toMatchObject({ name: 'AbortError' });
    await vi.advanceTimersByTimeAsync(5);
    controller.abort();
    await settled;
    await vi.advanceTimersByTimeAsync(100);
    expect(operation).toHaveBeenCalledTimes(1);
    expect(report).not.toHaveBeenCalled();
  });

  it('waits the injected backoff, doubling it', async () => {
    const operation = failingWith(httpFailure(429), httpFailure(429));
    const result = retryWithBackoff(operation, 4, { backoffMs: 3 });
    await vi.advanceTimersByTimeAsync(5);
    expect(operation).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(operation).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(12);
    await expect(result).resolves.toBe('done');
  });
});
