import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TimeoutError, withTimeout } from './withTimeout';

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

function settlesAfter<T>(ms: number, outcome: { value: T } | { error: Error }): Promise<T> {
  return new Promise((resolve, reject) => {
    setTimeout(() => ('value' in outcome ? resolve(outcome.value) : reject(outcome.error)), ms);
  });
}

describe('withTimeout', () => {
  it('gives the result when it comes in time', async () => {
    const result = withTimeout(settlesAfter(999, { value: 'answer' }), 1000, 'Too slow');
    await vi.advanceTimersByTimeAsync(999);
    await expect(result).resolves.toBe('answer');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('passes on a failure that comes in time', async () => {
    const failure = new Error('broken');
    const result = withTimeout(settlesAfter(10, { error: failure }), 1000, 'Too slow');
    const settled = expect(result).rejects.toBe(failure);
    await vi.advanceTimersByTimeAsync(10);
    await settled;
  });

  it("fails with the feature's message when time passes first, and drops the late outcome", async () => {
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    try {
      const result = withTimeout(settlesAfter(5000, { error: new Error('late') }), 1000, 'Story generation timed out.');
      const settled = expect(result).rejects.toEqual(new TimeoutError('Story generation timed out.'));
      await vi.advanceTimersByTimeAsync(1000);
      await settled;
      await vi.advanceTimersByTimeAsync(4000);
      // Node announces unhandled rejections after the current macrotask.
      vi.useRealTimers();
      await new Promise((resolve) => setImmediate(resolve));
      expect(unhandled).not.toHaveBeenCalled();
    } finally {
      process.off('unhandledRejection', unhandled);
    }
  });
});
