import { query, where } from '../query';
import { doc } from '../refs';
import type { DocumentSnapshot, QuerySnapshot } from '../snapshots';
import { check, equal, eventually, settle } from './assert';
import type { ConformanceCase } from './types';

export const listenerCases: ConformanceCase[] = [
  {
    name: 'listeners: the first snapshot comes asynchronously, then one per affecting commit',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('listen-doc'), 'a');
      const other = doc(named('listen-doc'), 'b');
      const seen: DocumentSnapshot[] = [];
      let returned = false;
      const stop = store.onDocSnapshot(ref, {
        next: (snapshot) => {
          check(returned, 'no snapshot during the subscribing call');
          seen.push(snapshot);
        },
      });
      returned = true;
      try {
        await eventually(() => seen.length === 1, 'the first snapshot arrives');
        check(!seen[0].exists(), 'it reports the document missing');
        await store.setDoc(ref, { n: 1 });
        await eventually(() => seen.length === 2, 'a snapshot after the write');
        equal(seen[1].data(), { n: 1 }, 'it carries the written data');
        await store.setDoc(other, { n: 1 });
        await store.updateDoc(ref, { n: 2 });
        await eventually(() => seen.length === 3, 'a snapshot after the update');
        equal(seen[2].get('n'), 2, 'the write to another document raised nothing in between');
      } finally {
        stop();
      }
      await store.setDoc(ref, { n: 3 });
      await settle();
      equal(seen.length, 3, 'nothing after unsubscribing');
    },
  },
  {
    name: 'listeners: query listeners follow documents entering and leaving the result',
    async run({ services: { store }, collection: named }) {
      const target = named('listen-query');
      const seen: QuerySnapshot[] = [];
      const stop = store.onQuerySnapshot(query(target, where('room', '==', 'r1')), { next: (snapshot) => seen.push(snapshot) });
      try {
        await eventually(() => seen.length === 1, 'the first snapshot arrives');
        check(seen[0].empty, 'it is empty');
        await store.setDoc(doc(target, 'a'), { room: 'r1' });
        await eventually(() => seen.length === 2, 'a snapshot when a document enters');
        await store.setDoc(doc(target, 'b'), { room: 'r2' });
        await store.setDoc(doc(target, 'c'), { room: 'r1' });
        await eventually(() => seen[seen.length - 1].size === 2, 'a snapshot when a second one enters');
        await store.updateDoc(doc(target, 'a'), { room: 'r2' });
        await eventually(() => seen[seen.length - 1].size === 1, 'a snapshot when one leaves');
        equal(seen[seen.length - 1].docs.map((d) => d.id), ['c'], 'the remaining document');
      } finally {
        stop();
      }
    },
  },
  {
    name: 'listeners: metadata tells cached and pending data from confirmed data',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('listen-metadata'), 'a');
      await store.setDoc(ref, { n: 1 });
      const seen: DocumentSnapshot[] = [];
      const stop = store.onDocSnapshot(ref, { next: (snapshot) => seen.push(snapshot) }, { includeMetadataChanges: true });
      const plain: DocumentSnapshot[] = [];
      const stopPlain = store.onDocSnapshot(ref, { next: (snapshot) => plain.push(snapshot) });
      try {
        await eventually(() => seen.length >= 1 && plain.length >= 1, 'the first snapshots arrive');
        const last = () => seen[seen.length - 1];
        await eventually(() => !last().metadata.fromCache, 'confirmed data');
        await store.disableNetwork();
        await eventually(() => last().metadata.fromCache, 'going offline raises a cached snapshot');
        const write = store.updateDoc(ref, { n: 2 });
        await eventually(() => last().get('n') === 2 && last().metadata.hasPendingWrites, 'an offline write shows at once, as pending');
        await store.enableNetwork();
        await write;
        await eventually(() => !last().metadata.hasPendingWrites && !last().metadata.fromCache, 'confirmation raises a confirmed snapshot');
        check(plain.every((snapshot) => snapshot.get('n') !== undefined), 'plain listeners get data snapshots');
        equal(
          plain.map((snapshot) => snapshot.get('n')),
          [1, 2],
          'a listener without metadata changes sees only the data changes',
        );
      } finally {
        stop();
        stopPlain();
        await store.enableNetwork();
      }
    },
  },
  {
    name: 'listeners: writes from another window reach this one',
    needsPeer: true,
    async run({ services: { store }, collection: named, openPeer }) {
      const ref = doc(named('listen-peer'), 'a');
      const seen: DocumentSnapshot[] = [];
      const stop = store.onDocSnapshot(ref, { next: (snapshot) => seen.push(snapshot) });
      const peer = await openPeer!();
      try {
        await eventually(() => seen.length === 1, 'the first snapshot arrives');
        await peer.store.setDoc(ref, { from: 'peer' });
        await eventually(() => seen.length === 2, 'the other window’s write raises a snapshot here');
        equal(seen[1].data(), { from: 'peer' }, 'with its data');
      } finally {
        stop();
        await peer.close();
      }
    },
  },
];
