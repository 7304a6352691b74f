import { collection, doc } from '../refs';
import { FieldPath, deleteField } from '../values';
import { check, equal, rejects } from './assert';
import type { ConformanceCase } from './types';

export const documentCases: ConformanceCase[] = [
  {
    name: 'documents: set, get and delete',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('docs'), 'a');
      const missing = await store.getDoc(ref);
      check(!missing.exists() && missing.data() === undefined, 'an unwritten document does not exist');
      await store.setDoc(ref, { title: 'สวัสดี', n: 1, nested: { list: [1, 'two', null] } });
      const snapshot = await store.getDoc(ref, { source: 'server' });
      check(snapshot.exists(), 'the written document exists');
      equal(snapshot.data(), { title: 'สวัสดี', n: 1, nested: { list: [1, 'two', null] } }, 'data reads back');
      equal(snapshot.get('nested.list'), [1, 'two', null], 'get() follows a dotted path');
      check(!snapshot.metadata.fromCache && !snapshot.metadata.hasPendingWrites, 'a server read is confirmed data');
      await store.setDoc(ref, { other: true });
      equal((await store.getDoc(ref)).data(), { other: true }, 'set without merge replaces the document');
      await store.deleteDoc(ref);
      check(!(await store.getDoc(ref)).exists(), 'the deleted document is gone');
    },
  },
  {
    name: 'documents: set with merge merges maps deeply',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('merge'), 'a');
      await store.setDoc(ref, { map: { x: 1, y: 2, deep: { keep: true } }, list: [1, 2], kept: 'yes' });
      await store.setDoc(ref, { map: { y: 3, z: 4, deep: { added: 1 } }, list: [3], extra: 2 }, { merge: true });
      equal(
        (await store.getDoc(ref)).data(),
        { map: { x: 1, y: 3, z: 4, deep: { keep: true, added: 1 } }, list: [3], kept: 'yes', extra: 2 },
        'maps merge key by key, lists replace',
      );
      await store.setDoc(ref, { map: 5, kept: deleteField() }, { merge: true });
      equal((await store.getDoc(ref)).data(), { map: 5, list: [3], extra: 2 }, 'a value replaces a map; deleteField removes');
      const created = doc(named('merge'), 'new');
      await store.setDoc(created, { a: { b: 1 } }, { merge: true });
      equal((await store.getDoc(created)).data(), { a: { b: 1 } }, 'merge creates a missing document');
    },
  },
  {
    name: 'documents: update by dotted path and by field path, with dots kept in keys',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('update'), 'a');
      await store.setDoc(ref, { profile: { name: 'A', age: 30 }, scores: { '1.1': 50 } });
      await store.updateDoc(ref, { 'profile.name': 'B', top: 1 });
      await store.updateDoc(ref, [
        [new FieldPath('scores', '1.3'), 80],
        [new FieldPath('scores', 'พ.ศ.'), 2567],
      ]);
      const data = (await store.getDoc(ref)).data()!;
      equal(data.profile, { name: 'B', age: 30 }, 'a dotted path changes one nested field');
      equal(data.scores, { '1.1': 50, '1.3': 80, 'พ.ศ.': 2567 }, 'field paths from parts keep dots inside keys');
      equal(data.top, 1, 'a new top-level field is added');
      await store.updateDoc(ref, { 'scores.2.5': 1 });
      equal((await store.getDoc(ref)).get(new FieldPath('scores', '2')), { 5: 1 }, 'a dotted string splits at every dot');
      await store.updateDoc(ref, { profile: { only: true } });
      equal((await store.getDoc(ref)).get('profile'), { only: true }, 'update replaces the value of the named field');
    },
  },
  {
    name: 'documents: update of a missing document fails with not-found',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('update-missing'), 'a');
      await rejects(store.updateDoc(ref, { a: 1 }), 'not-found', 'update of a missing document');
      check(!(await store.getDoc(ref)).exists(), 'the failed update created nothing');
    },
  },
  {
    name: 'documents: add generates distinct 20-character ids',
    async run({ services: { store }, collection: named }) {
      const refs = await Promise.all([1, 2, 3].map((n) => store.addDoc(named('add'), { n })));
      for (const ref of refs) check(/^[A-Za-z0-9]{20}$/.test(ref.id), `generated id ${ref.id} has 20 letters and digits`);
      check(new Set(refs.map((ref) => ref.id)).size === 3, 'generated ids differ');
      equal((await store.getDoc(refs[1])).data(), { n: 2 }, 'the added data is stored under the id');
    },
  },
  {
    name: 'documents: sub-collections are separate from their parent',
    async run({ services: { store }, collection: named }) {
      const parent = doc(named('parents'), 'p');
      const child = doc(collection(parent, 'children'), 'c');
      await store.setDoc(parent, { kind: 'parent' });
      await store.setDoc(child, { kind: 'child' });
      equal((await store.getDocs(named('parents'))).docs.map((d) => d.id), ['p'], 'the parent collection lists only its own documents');
      equal((await store.getDocs(collection(parent, 'children'))).docs.map((d) => d.data()), [{ kind: 'child' }], 'the sub-collection lists the child');
      await store.deleteDoc(parent);
      check((await store.getDoc(child)).exists(), 'deleting a parent leaves its sub-collections');
    },
  },
  {
    name: 'documents: absent values are dropped, invalid ones refused',
    async run({ services: { store }, collection: named }) {
      const ref = doc(named('undefined'), 'a');
      await store.setDoc(ref, { a: undefined, b: 1, map: { c: undefined, d: 2 } });
      equal((await store.getDoc(ref)).data(), { b: 1, map: { d: 2 } }, 'undefined fields are skipped');
      await rejects(() => store.setDoc(ref, { f: () => 1 }), 'invalid-argument', 'a function is not a field value');
      await rejects(() => store.setDoc(ref, { nested: [[1]] }), 'invalid-argument', 'a list directly inside a list');
      await rejects(() => store.setDoc(ref, { gone: deleteField() }), 'invalid-argument', 'deleteField in a plain set');
      equal((await store.getDoc(ref)).data(), { b: 1, map: { d: 2 } }, 'refused writes changed nothing');
    },
  },
];
