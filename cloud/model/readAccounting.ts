/**
 * Counts document reads, in total and per read scope: a short label that code sets around an
 * operation ("profile/load"), "unscoped" when none is set.
 */
export const UNSCOPED = 'unscoped';

let scope = UNSCOPED;
let total = 0;
const byScope = new Map<string, number>();

export function currentReadScope(): string {
  return scope;
}

/**
 * Runs one asynchronous operation under a scope and restores the previous scope afterwards, also
 * on failure. Operations that overlap in time share the one current scope; a read policy can be
 * given its scope directly where that matters.
 */
export async function withReadScope<T>(label: string, work: () => Promise<T>): Promise<T> {
  const previous = scope;
  scope = label;
  try {
    return await work();
  } finally {
    scope = previous;
  }
}

export function recordReads(count: number, label: string = scope): void {
  if (!(count > 0)) return;
  total += count;
  byScope.set(label, (byScope.get(label) ?? 0) + count);
}

export function readCounts(): { total: number; byScope: Record<string, number> } {
  return { total, byScope: Object.fromEntries(byScope) };
}

export function resetReadCounts(): void {
  total = 0;
  byScope.clear();
}
