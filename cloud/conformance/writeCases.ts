import { MAX_BATCH_OPERATIONS } from '../contract';
import { doc } from '../refs';
import { increment } from '../values';
import { check, equal, rejects } from './assert';
import type { ConformanceCase } from './types';

export const transactionCases: ConformanceCase[] = [
  {
    name: 'transactions: read, compute and write as one',
    async run({ services: { store }, collection: named }) {
      const from = doc(named('tx'), 'from');
      const to = doc(named('tx'), 'to');
      await store.setDoc(from, { points: 10 });
      const result = await store.runTransaction(async (tx) => {
        const source = await tx.get(from);
        const target = await tx.get(to);
        check(!target.exists(), 'the target does not exist yet');
        const points = source.get('points') as number;
        tx.update(from, { points: points - 4 }).set(to, { points: 4 });
        return points;
      });
      equal(result, 10, 'the transaction resolves what its function returned');
      equal([(await store.getDoc(from)).get('points'), (await store.getDoc(to)).get('points')], [6, 4], 'both writes landed');
    },
  },
  {
    name: 'transactions: a conflicting write makes the transaction run again on fresh data',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('contention'), 'counter');
      await store.setDoc(ref, { n: 0 });
      let attempts = 0;
      await store.runTransaction(async (tx) => {
        attempts++;
        const n = (await tx.get(ref)).get('n') as number;
        if (attempts === 1) await store.updateDoc(ref, { n: increment(100) });
        tx.update(ref, { n: n + 1 });
      });
      equal(attempts, 2, 'one retry after the conflict');
      equal((await store.getDoc(ref)).get('n'), 101, 'the retry saw the conflicting write');
    },
  },
  {
    name: 'transactions: endless contention fails with failed-precondition after 5 attempts',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('exhausted'), 'counter');
      await store.setDoc(ref, { n: 0 });
      let attempts = 0;
      await rejects(
        store.runTransaction(async (tx) => {
          attempts++;
          await tx.get(ref);
          await store.updateDoc(ref, { n: increment(1) });
          tx.update(ref, { n: -1 });
        }),
        'failed-precondition',
        'the transaction that never wins',
      );
      equal(attempts, 5, 'attempts made');
      equal((await store.getDoc(ref)).get('n'), 5, 'none of its writes landed');
    },
  },
  {
    name: 'transactions: reads after writes are refused, and a failing function writes nothing',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('tx-rules'), 'a');
      await rejects(
        store.runTransaction(async (tx) => {
          tx.set(ref, { a: 1 });
          await tx.get(ref);
        }),
        'invalid-argument',
        'a read after a write',
      );
      await rejects(
        store.runTransaction(async (tx) => {
          await tx.get(ref);
          tx.set(ref, { a: 1 });
          throw Object.assign(new Error('stop'), { code: 'cancelled' });
        }),
        'cancelled',
        'the function’s own error',
      );
      check(!(await store.getDoc(ref)).exists(), 'nothing was written');
    },
  },
];

export const batchCases: ConformanceCase[] = [
  {
    name: 'batches: all writes land together',
    async run({ services: { store }, collection: named }) {
      const a = doc(named('batch'), 'a');
      const b = doc(named('batch'), 'b');
      await store.setDoc(b, { n: 1, gone: false });
      await store.batch().set(a, { n: 1 }).update(b, { n: increment(1) }).set(b, { extra: true }, { merge: true }).commit();
      equal([(await store.getDoc(a)).data(), (await store.getDoc(b)).data()], [{ n: 1 }, { n: 2, gone: false, extra: true }], 'every operation applied in order');
      await store.batch().delete(a).delete(b).commit();
      check(!(await store.getDoc(a)).exists() && !(await store.getDoc(b)).exists(), 'deletes in a batch');
    },
  },
  {
    name: 'batches: a failing batch writes nothing',
    async run({ services: { store }, collection: named }) {
      const a = doc(named('batch-fail'), 'a');
      const kept = doc(named('batch-fail'), 'kept');
      await store.setDoc(kept, { n: 1 });
      const batch = store.batch().set(a, { n: 1 }).update(kept, { n: 2 }).update(doc(named('batch-fail'), 'missing'), { n: 1 });
      await rejects(batch.commit(), 'not-found', 'an update of a missing document');
      check(!(await store.getDoc(a)).exists(), 'the set before the failure did not land');
      equal((await store.getDoc(kept)).get('n'), 1, 'the update before the failure did not land');
    },
  },
  {
    name: 'batches: at most 500 operations',
    only: 'local',
    async run({ services: { store }, collection: named }) {
      const target = named('batch-limit');
      const full = store.batch();
      for (let i = 0; i < MAX_BATCH_OPERATIONS; i++) full.set(doc(target, `d${i}`), { i });
      await full.commit();
      equal((await store.getDocs(target)).size, MAX_BATCH_OPERATIONS, '500 operations commit');
      const over = store.batch();
      for (let i = 0; i <= MAX_BATCH_OPERATIONS; i++) over.set(doc(target, `e${i}`), { i });
      await rejects(over.commit(), 'invalid-argument', '501 operations');
      equal((await store.getDocs(target)).size, MAX_BATCH_OPERATIONS, 'the refused batch wrote nothing');
    },
  },
];
