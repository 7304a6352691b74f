import { doc } from '../refs';
import { Timestamp, increment, serverTimestamp } from '../values';
import { check, equal } from './assert';
import type { ConformanceCase } from './types';

/** Server clocks may differ from this one; a minute covers it. */
const CLOCK_SKEW_MS = 60_000;

export const sentinelCases: ConformanceCase[] = [
  {
    name: 'sentinels: server timestamps become the commit time',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('timestamps'), 'a');
      const before = Date.now();
      await store.setDoc(ref, { createdAt: serverTimestamp(), nested: { at: serverTimestamp() } });
      const after = Date.now();
      const data = (await store.getDoc(ref)).data()!;
      check(data.createdAt instanceof Timestamp, 'a server timestamp reads as a Timestamp');
      const ms = (data.createdAt as Timestamp).toMillis();
      check(ms >= before - CLOCK_SKEW_MS && ms <= after + CLOCK_SKEW_MS, `the timestamp ${ms} lies at the commit (${before}–${after})`);
      check((data.nested as { at: unknown }).at instanceof Timestamp, 'nested server timestamps resolve too');
      await store.updateDoc(ref, { plain: Timestamp.fromMillis(1_700_000_000_123) });
      equal((await store.getDoc(ref)).get('plain'), Timestamp.fromMillis(1_700_000_000_123), 'a written Timestamp reads back');
    },
  },
  {
    name: 'sentinels: increments add atomically',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('increments'), 'a');
      await store.setDoc(ref, { n: 1, text: 'x' });
      await store.updateDoc(ref, { n: increment(2), fresh: increment(5), text: increment(1) });
      equal((await store.getDoc(ref)).data(), { n: 3, fresh: 5, text: 1 }, 'increment adds to numbers and starts absent or non-numeric fields at the operand');
      await Promise.all(Array.from({ length: 10 }, () => store.updateDoc(ref, { n: increment(1) })));
      equal((await store.getDoc(ref)).get('n'), 13, 'ten concurrent increments all count');
      await store.setDoc(ref, { map: { count: increment(1.5) } }, { merge: true });
      equal((await store.getDoc(ref)).get('map.count'), 1.5, 'increment inside a merge');
    },
  },
];
