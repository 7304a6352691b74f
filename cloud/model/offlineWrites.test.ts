import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import { useLocalServices } from '../testing/localServices';
import { doc } from '../refs';
import { increment } from '../values';
import { startWithoutWaiting } from './offlineWrites';

const services = useLocalServices('offline-writes');

describe('startWithoutWaiting', () => {
  it('returns at once offline while the write applies locally', async () => {
    const ref = doc('users', 'u1');
    await services().store.setDoc(ref, { totalPoints: 1 });
    await services().store.disableNetwork();
    startWithoutWaiting(() => services().store.updateDoc(ref, { totalPoints: increment(2) }), 'Failed to save points:');
    await expect.poll(async () => (await services().store.getDoc(ref)).get('totalPoints')).toBe(3);
    await services().store.enableNetwork();
    expect((await services().store.getDoc(ref, { source: 'server' })).metadata.hasPendingWrites).toBe(false);
  });

  it('logs a failure with the fixed sentence, also one thrown before the write starts', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    startWithoutWaiting(() => services().store.updateDoc(doc('users', 'nobody'), { a: 1 }), 'Failed to save worksheet progress:');
    startWithoutWaiting(() => {
      throw new Error('bad input');
    }, 'Failed to save reading progress:');
    await expect.poll(() => warn.mock.calls.length).toBe(2);
    expect(warn.mock.calls.map(([sentence]) => sentence).sort()).toEqual(['Failed to save reading progress:', 'Failed to save worksheet progress:']);
  });
});
