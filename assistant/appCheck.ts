import { appCheckThrottleOf } from './failureClassification';
import { AppCheckThrottledError, appCheckRefreshMessage, errorMessage } from './modelErrors';

/** The App Check side of the cloud services: whether requests are attested, and a token on demand. */
export interface AppCheckTokenSource {
  readonly enabled: boolean;
  getToken(forceRefresh?: boolean): Promise<string>;
}

/**
 * Makes sure an App Check token is at hand before work that cannot recover from a missing one
 * (a live conversation, an upload). Nothing to do when requests are not attested.
 */
export async function ensureAppCheck(appCheck: AppCheckTokenSource): Promise<void> {
  if (!appCheck.enabled) return;
  try {
    await appCheck.getToken();
  } catch (error) {
    const throttle = appCheckThrottleOf(error);
    if (throttle) throw new AppCheckThrottledError(throttle.retryAfter);
    throw new Error(appCheckRefreshMessage(errorMessage(error)), { cause: error });
  }
}
