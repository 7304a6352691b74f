import 'fake-indexeddb/auto';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { DocumentStore } from '../contract';
import { CloudError } from '../errors';
import { useLocalServices } from '../testing/localServices';
import { query, where } from '../query';
import { collection, doc } from '../refs';
import type { DocumentSnapshot } from '../snapshots';
import { readCounts, resetReadCounts, withReadScope } from './readAccounting';
import { readDoc, readDocServerFirst, runQuery, runQueryServerFirst, watchDoc } from './readPolicies';

const services = useLocalServices('read-policies');
const ref = doc('stories', 's1');

beforeAll(async () => {
  await services().store.setDoc(ref, { uid: 'u1' });
  await services().store.setDoc(doc('stories', 's2'), { uid: 'u1' });
});
beforeEach(async () => {
  resetReadCounts();
  await services().store.enableNetwork();
});

/** A store whose reads fail in a chosen way, to reach the fallbacks the local one never needs. */
function failing(store: DocumentStore, failures: Partial<Record<'server' | 'default' | 'cache', Error>>): DocumentStore {
  return Object.assign(Object.create(store) as DocumentStore, {
    getDoc: (target: typeof ref, options: { source?: 'server' | 'default' | 'cache' } = {}) => {
      const failure = failures[options.source ?? 'default'];
      return failure ? Promise.reject(failure) : store.getDoc(target, options);
    },
  });
}

describe('read policies', () => {
  it('server-first reads fall back to the default source only when offline', async () => {
    await services().store.disableNetwork();
    const snapshot = await readDocServerFirst(services().store, ref);
    expect(snapshot.metadata.fromCache).toBe(true);
    const denied = new CloudError('permission-denied', 'no');
    await expect(readDocServerFirst(failing(services().store, { server: denied }), ref)).rejects.toBe(denied);
    const offline = await runQueryServerFirst(services().store, query(collection('stories'), where('uid', '==', 'u1')));
    expect(offline.size).toBe(2);
  });

  it('default reads fall back to the cache, and keep the first error when the cache is unavailable too', async () => {
    const first = new CloudError('internal', 'first');
    expect((await readDoc(failing(services().store, { default: first }), ref)).exists()).toBe(true);
    await expect(readDoc(failing(services().store, { default: first, cache: new CloudError('unavailable', 'cache') }), ref)).rejects.toBe(first);
    const other = new CloudError('internal', 'cache broke');
    await expect(readDoc(failing(services().store, { default: first, cache: other }), ref)).rejects.toBe(other);
  });

  it('count documents read under their scope, listeners included', async () => {
    await withReadScope('stories/list', async () => {
      await runQuery(services().store, collection('stories'));
      await readDoc(services().store, ref);
    });
    await readDoc(services().store, doc('stories', 'missing'), { scope: 'stories/item' });
    const seen: DocumentSnapshot[] = [];
    const stop = await withReadScope('chat/subscribe', async () => watchDoc(services().store, ref, { next: (s) => seen.push(s) }));
    await expect.poll(() => seen.length).toBe(1);
    await services().store.updateDoc(ref, { seen: true });
    await expect.poll(() => seen.length).toBe(2);
    stop();
    expect(readCounts()).toEqual({ total: 6, byScope: { 'stories/list': 3, 'stories/item': 1, 'chat/subscribe': 2 } });
  });
});
