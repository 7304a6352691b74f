/**
 * Starts a write on an offline fallback path without waiting for it. Offline, the store applies
 * the write locally at once but completes it only when the network returns, so awaiting it would
 * hang the caller. A failure is logged as a warning with the caller's fixed sentence.
 */
export function startWithoutWaiting(write: () => Promise<unknown>, failureMessage: string): void {
  let started: Promise<unknown>;
  try {
    started = write();
  } catch (error) {
    console.warn(failureMessage, error);
    return;
  }
  started.catch((error: unknown) => console.warn(failureMessage, error));
}
