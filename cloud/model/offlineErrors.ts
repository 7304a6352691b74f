import { errorCode } from '../errors';

function message(error: unknown): string {
  const text = (error as { message?: unknown } | null)?.message;
  return typeof text === 'string' ? text.toLowerCase() : '';
}

/** Failures that mean "no network": the reads fall back to the local cache on them. */
export function isOfflineLikeError(error: unknown): boolean {
  const code = errorCode(error).replace(/^firestore\//, '');
  // "offline" also covers "client is offline" and "failed to get document because the client is offline".
  return code === 'unavailable' || code === 'deadline-exceeded' || message(error).includes('offline');
}

/** The narrower test the points, progress and profile services use to leave a transaction for a plain write. */
export function isOfflineError(error: unknown): boolean {
  return errorCode(error) === 'unavailable' || message(error).includes('offline');
}
