import { afterEach, describe, expect, it } from 'vitest';
import { registerOfflineLoader, warmUserOfflineCache } from './offlineWarmup';

describe('warmUserOfflineCache', () => {
  const removals: (() => void)[] = [];
  afterEach(() => removals.splice(0).forEach((remove) => remove()));

  it('counts 0/0 with no loaders registered', async () => {
    expect(await warmUserOfflineCache('learner-1')).toEqual({ succeeded: 0, failed: 0 });
  });

  it('runs every loader for the user and counts outcomes without stopping at a failure', async () => {
    const seen: string[] = [];
    removals.push(
      registerOfflineLoader('plan', async (uid) => seen.push(`plan:${uid}`)),
      registerOfflineLoader('stories', () => Promise.reject(new Error('offline'))),
      registerOfflineLoader('speeches', () => {
        throw new Error('thrown before any promise');
      }),
      registerOfflineLoader('words', async (uid) => seen.push(`words:${uid}`)),
    );
    expect(await warmUserOfflineCache('learner-1')).toEqual({ succeeded: 2, failed: 2 });
    expect(seen.sort()).toEqual(['plan:learner-1', 'words:learner-1']);
  });

  it('does nothing without a user', async () => {
    let calls = 0;
    removals.push(registerOfflineLoader('plan', async () => calls++));
    expect(await warmUserOfflineCache(null)).toEqual({ succeeded: 0, failed: 0 });
    expect(await warmUserOfflineCache('')).toEqual({ succeeded: 0, failed: 0 });
    expect(calls).toBe(0);
  });

  it('replaces a loader registered again under the same name', async () => {
    removals.push(registerOfflineLoader('plan', () => Promise.reject(new Error('old'))));
    removals.push(registerOfflineLoader('plan', async () => 'new'));
    expect(await warmUserOfflineCache('learner-1')).toEqual({ succeeded: 1, failed: 0 });
  });
});
