// Loads that fill the services' offline caches for a signed-in learner. Each service
// registers its own loader; the warm-up runs them all at once and only counts the outcomes.

export type OfflineLoader = (uid: string) => Promise<unknown>;

export interface WarmUpCounts {
  succeeded: number;
  failed: number;
}

const loaders = new Map<string, OfflineLoader>();

/** Registers a loader under a name (replacing one of the same name); returns its removal. */
export function registerOfflineLoader(name: string, loader: OfflineLoader): () => void {
  loaders.set(name, loader);
  return () => {
    if (loaders.get(name) === loader) loaders.delete(name);
  };
}

export async function warmUserOfflineCache(uid: string | null | undefined): Promise<WarmUpCounts> {
  if (!uid) return { succeeded: 0, failed: 0 };
  // A loader that throws before returning its promise counts as a failure like any other.
  const outcomes = await Promise.allSettled([...loaders.values()].map(async (load) => load(uid)));
  const succeeded = outcomes.filter((outcome) => outcome.status === 'fulfilled').length;
  return { succeeded, failed: outcomes.length - succeeded };
}
