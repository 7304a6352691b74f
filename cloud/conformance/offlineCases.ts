import { query, where } from '../query';
import { doc } from '../refs';
import { Timestamp, serverTimestamp } from '../values';
import { check, equal, rejects, staysPending } from './assert';
import type { ConformanceCase } from './types';

export const offlineCases: ConformanceCase[] = [
  {
    name: 'offline: server reads fail "unavailable", default reads use the cache, writes apply locally',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('offline'), 'a');
      await store.setDoc(ref, { n: 1, room: 'r1' });
      await store.getDoc(ref);
      await store.getDocs(query(named('offline'), where('room', '==', 'r1')));
      await store.disableNetwork();
      try {
        await rejects(store.getDoc(ref, { source: 'server' }), 'unavailable', 'a server read offline');
        await rejects(store.getDocs(named('offline'), { source: 'server' }), 'unavailable', 'a server query offline');
        const cached = await store.getDoc(ref);
        check(cached.metadata.fromCache, 'a default read offline comes from the cache');
        equal(cached.get('n'), 1, 'with the cached data');
        const before = Date.now();
        const write = store.updateDoc(ref, { n: 2, seenAt: serverTimestamp() });
        check(await staysPending(write), 'an offline write waits for the network');
        const local = await store.getDoc(ref);
        check(local.metadata.hasPendingWrites, 'the local write is pending');
        equal(local.get('n'), 2, 'and visible at once');
        const estimate = local.get('seenAt');
        check(estimate instanceof Timestamp && estimate.toMillis() >= before, 'a pending server timestamp reads as the local estimate');
        equal(local.get('seenAt', { serverTimestamps: 'none' }), null, 'or as null when asked');
        const found = await store.getDocs(query(named('offline'), where('n', '==', 2)));
        check(found.metadata.fromCache && found.size === 1, 'offline queries see the local write');
        await rejects(store.runTransaction(async (tx) => tx.get(ref)), 'unavailable', 'a transaction offline');
        await store.enableNetwork();
        await write;
        const confirmed = await store.getDoc(ref, { source: 'server' });
        check(!confirmed.metadata.hasPendingWrites, 'the write is confirmed once online');
        equal(confirmed.get('n'), 2, 'and kept');
      } finally {
        await store.enableNetwork();
      }
    },
  },
];
