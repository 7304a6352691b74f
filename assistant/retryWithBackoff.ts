import { appCheckThrottleOf, isRetryableFailure, isTransientNetworkFailure } from './failureClassification';
import { reportFailure } from './failureReport';
import { AppCheckThrottledError, MAX_RETRIES_MESSAGE, errorCode, errorMessage } from './modelErrors';

export const DEFAULT_ATTEMPTS = 4;

function wait(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/**
 * Runs `operation` up to `attempts` times. Transient failures are retried after 2 s, 4 s, 8 s…;
 * anything else, or the last failure, is thrown (an App Check throttle as AppCheckThrottledError).
 */
export async function retryWithBackoff<T>(operation: () => Promise<T>, attempts = DEFAULT_ATTEMPTS): Promise<T> {
  for (let attempt = 0; attempt < attempts; attempt++) {
    try {
      return await operation();
    } catch (error) {
      const isLast = attempt === attempts - 1;
      if (!isLast && isRetryableFailure(error)) {
        console.warn(`[AI] Retrying after ${errorCode(error) || 'error'} (attempt ${attempt + 1}/${attempts})...`);
        await wait(1000 * 2 ** (attempt + 1));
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
