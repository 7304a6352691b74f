import { appCheckThrottleOf, isRetryableFailure, isTransientNetworkFailure } from './failureClassification';
import { reportFailure } from './failureReport';
import { AppCheckThrottledError, MAX_RETRIES_MESSAGE, errorCode, errorMessage } from './modelErrors';

export const DEFAULT_ATTEMPTS = 4;
export const DEFAULT_BACKOFF_MS = 1000;

export interface RetryOptions {
  /** Ends the loop: no further attempt or wait, and the abort's reason is thrown. */
  signal?: AbortSignal;
  /** The first wait; each later one doubles it (tests pass milliseconds). */
  backoffMs?: number;
}

function wait(ms: number, signal?: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    const stop = () => {
      clearTimeout(timer);
      reject(signal!.reason);
    };
    const timer = setTimeout(() => {
      signal?.removeEventListener('abort', stop);
      resolve();
    }, ms);
    signal?.addEventListener('abort', stop, { once: true });
  });
}

/**
 * Runs `operation` up to `attempts` times. Transient failures are retried after 2 s, 4 s, 8 s…;
 * anything else, or the last failure, is thrown (an App Check throttle as AppCheckThrottledError).
 */
export async function retryWithBackoff<T>(
  operation: () => Promise<T>,
  attempts = DEFAULT_ATTEMPTS,
  { signal, backoffMs = DEFAULT_BACKOFF_MS }: RetryOptions = {},
): Promise<T> {
  for (let attempt = 0; attempt < attempts; attempt++) {
    signal?.throwIfAborted();
    try {
      return await operation();
    } catch (error) {
      // The caller ended the call: whatever the attempt failed with, there is nothing to retry or report.
      signal?.throwIfAborted();
      const isLast = attempt === attempts - 1;
      if (!isLast && isRetryableFailure(error)) {
        console.warn(`[AI] Retrying after ${errorCode(error) || 'error'} (attempt ${attempt + 1}/${attempts})...`);
        await wait(backoffMs * 2 ** (attempt + 1), signal);
        continue;
      }
      if (isTransientNetworkFailure(error)) {
        console.warn('[AI] Network failure:', errorMessage(error));
      } else {
        reportFailure('retryWithBackoff', error, { attempt: attempt + 1, attempts });
      }
      const throttle = appCheckThrottleOf(error);
      if (throttle && !(error instanceof AppCheckThrottledError)) throw new AppCheckThrottledError(throttle.retryAfter);
      throw error;
    }
  }
  throw new Error(MAX_RETRIES_MESSAGE);
}
