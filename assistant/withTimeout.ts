/** The time limit of a feature passed first; the message is the feature's own. */
export class TimeoutError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'TimeoutError';
  }
}

/**
 * Settles with `operation` unless `ms` pass first, then fails with `message`. Cancelling the
 * operation is the caller's part (the model client aborts its call); a late answer or failure is
 * dropped (the race has already handled it).
 */
export function withTimeout<T>(operation: Promise<T>, ms: number, message: string): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new TimeoutError(message)), ms);
  });
  return Promise.race([operation, timeout]).finally(() => clearTimeout(timer));
}
