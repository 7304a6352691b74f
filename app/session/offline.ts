import { errorCode } from '../../cloud';

const OFFLINE_CODES = new Set([
  'unavailable',
  'firestore/unavailable',
  'deadline-exceeded',
  'firestore/deadline-exceeded',
  'failed-precondition',
]);

/**
 * The session's test for "this failed because the device is offline": it decides whether a cached
 * profile may stand in. Broader than the cloud's own test: a store that refuses a read it cannot
 * serve from its cache says "failed-precondition" or "failed to get document".
 */
export function isSessionOfflineError(error: unknown): boolean {
  if (OFFLINE_CODES.has(errorCode(error))) return true;
  const message = (error as { message?: unknown } | null)?.message;
  if (typeof message !== 'string') return false;
  const text = message.toLowerCase();
  // "client is offline" contains "offline".
  return text.includes('offline') || text.includes('failed to get document');
}
