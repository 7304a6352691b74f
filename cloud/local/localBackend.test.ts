import 'fake-indexeddb/auto';
import { resolveObjectURL } from 'node:buffer';
import { afterEach, describe, expect, it } from 'vitest';
import type { CloudServices } from '../contract';
import { documentId, limit, orderBy, query, startAfter, where, type Query, type WhereOp } from '../query';
import { collection, doc, randomId, type CollectionRef } from '../refs';
import { serverTimestamp, Timestamp } from '../values';
import { deleteLocalDatabase, inTransaction, openLocalDatabase, requestResult, STORES } from './database';
import { PASSWORD_ITERATIONS } from './passwords';
import { evaluateQuery, prepareQuery } from './queryEngine';
import { planQuery } from './queryPlan';
import { readQuery } from './reads';
import { createLocalServices, localDatabaseName } from './services';
import type { StoredDocument } from './storedDocument';

const opened: CloudServices[] = [];
const names: string[] = [];

async function open(name: string, passwordIterations?: number): Promise<CloudServices> {
  const services = await createLocalServices({ name, passwordIterations });
  opened.push(services);
  if (!names.includes(name)) names.push(name);
  return services;
}

afterEach(async () => {
  await Promise.all(opened.splice(0).map((services) => services.close()));
  await Promise.all(names.splice(0).map((name) => deleteLocalDatabase(localDatabaseName({ name }))));
});

/** Every stored value in every local database, as text in the encodings a password could hide in. */
async function dumpLocalDatabases(): Promise<string> {
  const parts: string[] = [];
  const visit = (value: unknown): void => {
    if (value instanceof ArrayBuffer || ArrayBuffer.isView(value)) {
      const bytes = value instanceof ArrayBuffer ? new Uint8Array(value) : new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
      parts.push(new TextDecoder().decode(bytes), new TextDecoder('utf-16le').decode(bytes), String.fromCharCode(...bytes));
    } else if (Array.isArray(value)) value.forEach(visit);
    else if (value instanceof Date) parts.push(value.toISOString());
    else if (value !== null && typeof value === 'object') Object.entries(value).forEach(([key, child]) => (parts.push(key), visit(child)));
    else parts.push(String(value));
  };
  for (const info of await indexedDB.databases()) {
    if (!info.name?.startsWith('orvana-local-')) continue;
    const db = await openLocalDatabase(info.name);
    for (const store of Array.from(db.objectStoreNames)) {
      const records = await inTransaction(db, [store as (typeof STORES)[keyof typeof STORES]], 'readonly', (transaction) =>
        new Promise<unknown[]>((resolve) => {
          const request = transaction.objectStore(store).getAll();
          request.onsuccess = () => resolve(request.result);
        }),
      );
      records.forEach(visit);
    }
    db.close();
  }
  return parts.join('\n');
}

describe('local accounts', () => {
  it('keep passwords only as salted PBKDF2-SHA-256 hashes', async () => {
    const services = await open('passwords');
    const password = 'Ünïque pässwörd ไทย 42';
    const first = await services.auth.createUserWithEmailAndPassword('first@example.org', password);
    await services.auth.createUserWithEmailAndPassword('second@example.org', password);
    await services.store.setDoc(doc('users', first.uid), { note: 'profile' });

    const dump = await dumpLocalDatabases();
    expect(dump).toContain('first@example.org');
    for (const form of [password, password.normalize('NFD'), btoa(unescape(encodeURIComponent(password)))]) {
      expect(dump).not.toContain(form);
    }
    const db = await openLocalDatabase(localDatabaseName({ name: 'passwords' }));
    const accounts = await inTransaction(db, [STORES.accounts], 'readonly', (transaction) =>
      new Promise<{ password: { algorithm: string; iterations: number; salt: string; hash: string } }[]>((resolve) => {
        const request = transaction.objectStore(STORES.accounts).getAll();
        request.onsuccess = () => resolve(request.result);
      }),
    );
    db.close();
    expect(accounts.map((account) => [account.password.algorithm, account.password.iterations])).toEqual([
      ['PBKDF2-SHA-256', PASSWORD_ITERATIONS],
      ['PBKDF2-SHA-256', PASSWORD_ITERATIONS],
    ]);
    expect(accounts[0].password.salt).not.toBe(accounts[1].password.salt);
    expect(accounts[0].password.hash).not.toBe(accounts[1].password.hash);
    await services.auth.signOut();
    await expect(services.auth.signInWithEmailAndPassword('first@example.org', password)).resolves.toMatchObject({ uid: first.uid });
  });

  it('share the session between windows', async () => {
    const one = await open('session', 1000);
    const two = await open('session', 1000);
    const seen: (string | null)[] = [];
    two.auth.onAuthStateChanged((user) => seen.push(user?.uid ?? null));
    const user = await one.auth.createUserWithEmailAndPassword('shared@example.org', 'secret1');
    await expect.poll(() => seen.at(-1)).toBe(user.uid);
    await one.auth.signOut();
    await expect.poll(() => seen.at(-1)).toBe(null);
    expect(seen[0]).toBe(null);
  });
});

describe('local document store', () => {
  it('confirms writes left pending by an offline run at the next start', async () => {
    const before = await open('pending');
    const ref = doc('notes', 'a');
    await before.store.disableNetwork();
    const write = before.store.setDoc(ref, { at: serverTimestamp() });
    const outcome = write.then(
      () => 'confirmed',
      (error: { code?: string }) => error.code,
    );
    await expect.poll(async () => (await before.store.getDoc(ref)).metadata.hasPendingWrites).toBe(true);
    await before.close();
    expect(await outcome).toBe('cancelled');

    const after = await open('pending');
    const snapshot = await after.store.getDoc(ref, { source: 'server' });
    expect(snapshot.metadata.hasPendingWrites).toBe(false);
    expect(snapshot.get('at', { serverTimestamps: 'none' })).toBeInstanceOf(Timestamp);
  });

  describe('through the index, finds exactly what a full scan finds', () => {
    const pool: unknown[] = [null, true, false, -5, 0, 2.5, 7, 100, NaN, '', 'a', 'B', 'ก', '\u{1F600}', '\uFFFD', Timestamp.fromMillis(1), Timestamp.fromMillis(9e12), [1], { a: 1 }];
    const pick = (i: number) => pool[(i * 7919 + 13) % pool.length];
    const ops: WhereOp[] = ['==', '<', '<=', '>', '>='];

    /** Runs each query through the planner and against every document of its collection. */
    async function compare(name: string, target: CollectionRef, record: (i: number) => Record<string, unknown>, queries: (bound: unknown) => [string, Query][]) {
      const services = await open(name);
      const batch = services.store.batch();
      for (let i = 0; i < 150; i++) batch.set(doc(target, `d${i}`), record(i));
      await batch.commit();
      const db = await openLocalDatabase(localDatabaseName({ name }));
      try {
        const all = await inTransaction(db, [STORES.documents], 'readonly', (tx) => requestResult(tx.objectStore(STORES.documents).index('parent').getAll(target.path)));
        for (const bound of pool) {
          for (const [label, q] of queries(bound)) {
            const viaIndex = await inTransaction(db, [STORES.documents], 'readonly', (tx) => readQuery(tx, q));
            expect(viaIndex.map((d) => d.id), `${label} with ${String(bound)}`).toEqual(evaluateQuery(all as StoredDocument[], q).map((d) => d.id));
          }
        }
      } finally {
        db.close();
      }
    }

    it('for filters, orders, limits and cursors on single fields', async () => {
      const target = collection('mixed');
      await compare('index', target, (i) => (i % 11 === 0 ? { other: i } : { v: pick(i), w: pick(i * 3 + 1) }), (bound) => [
        ...ops.map((op): [string, Query] => [`v ${op}, by w`, query(target, where('v', op, bound), orderBy('w'))]),
        ...ops.map((op): [string, Query] => [`v ${op}, first 5`, query(target, where('v', op, bound), limit(5))]),
        ...ops.map((op): [string, Query] => [`v ${op}, by v descending, first 5`, query(target, where('v', op, bound), orderBy('v', 'desc'), limit(5))]),
        ['in', query(target, where('v', 'in', [bound, 'a']))],
        ['by v after the bound, first 4', query(target, orderBy('v'), startAfter(bound), limit(4))],
        ['by v descending after the bound, first 4', query(target, orderBy('v', 'desc'), startAfter(bound), limit(4))],
        ['by v then w descending, first 7', query(target, orderBy('v'), orderBy('w', 'desc'), limit(7))],
        ['by v then id descending, first 5', query(target, orderBy('v'), orderBy(documentId(), 'desc'), limit(5))],
        ['by v and id after the bound and d40, first 4', query(target, orderBy('v'), orderBy(documentId()), startAfter(bound, 'd40'), limit(4))],
        ['by v and id descending after the bound and d40, first 4', query(target, orderBy('v', 'desc'), orderBy(documentId(), 'desc'), startAfter(bound, 'd40'), limit(4))],
      ]);
    });

    it('for owner and time on a composite index', async () => {
      const target = collection('custom_words');
      const owners = ['u1', 'u2', 'u3'];
      await compare('composite', target, (i) => (i % 13 === 0 ? { uid: 'u1' } : { uid: owners[i % 3], createdAt: pick(i) }), (bound) => [
        ['owner, by time, first 6', query(target, where('uid', '==', 'u1'), orderBy('createdAt'), limit(6))],
        ['owner, by time descending, first 6', query(target, where('uid', '==', 'u2'), orderBy('createdAt', 'desc'), limit(6))],
        ['owner, by time after the bound', query(target, where('uid', '==', 'u3'), orderBy('createdAt'), startAfter(bound))],
        ['owner, by time and id after the bound and d40, first 3', query(target, where('uid', '==', 'u1'), orderBy('createdAt'), orderBy(documentId()), startAfter(bound, 'd40'), limit(3))],
        ...ops.map((op): [string, Query] => [`owner, time ${op}, by time, first 3`, query(target, where('uid', '==', 'u1'), where('createdAt', op, bound), orderBy('createdAt'), limit(3))]),
      ]);
    });
  });

  it('plans an index walk for ordered queries, candidates for equality and a scan where no index serves', () => {
    const words = collection('custom_words');
    const profiles = collection('public_profiles');
    const plans: [Query, string][] = [
      [query(words, where('uid', '==', 'u1'), orderBy('createdAt')), 'walk'],
      [query(words, where('uid', '==', 'u1'), orderBy('createdAt', 'desc'), limit(20)), 'walk'],
      [query(profiles, where('level', '>=', 6), limit(20)), 'walk'],
      [query(profiles, orderBy('weeklyPoints'), limit(1)), 'walk'],
      [query(profiles, where('roomId', '==', 'r1'), orderBy('firstName')), 'candidates'],
      [query(profiles, where('level', '>=', 6), orderBy('firstName')), 'candidates'],
      [query(profiles, where(documentId(), 'in', ['a', 'b'])), 'documents'],
      [query(profiles, where('weeklyPoints.2025-03', '>=', 0)), 'scan'],
      [query(profiles), 'scan'],
    ];
    for (const [q, kind] of plans) {
      const { orders, cursor } = prepareQuery(q);
      expect(planQuery(q, orders, cursor).kind).toBe(kind);
    }
  });

  it('indexes the documents of a database from before the index keys when it opens, and confirms its pending writes', async () => {
    const name = 'upgrade';
    names.push(name);
    const old = indexedDB.open(localDatabaseName({ name }), 1);
    old.onupgradeneeded = () => {
      const documents = old.result.createObjectStore('documents', { keyPath: 'path' });
      documents.createIndex('parent', 'parent');
      documents.createIndex('pending', 'pending');
      old.result.createObjectStore('fieldIndex', { keyPath: ['path', 'field'] }).createIndex('value', ['parent', 'field', 'value']);
      old.result.createObjectStore('accounts', { keyPath: 'uid' }).createIndex('email', 'email', { unique: true });
      old.result.createObjectStore('session', { keyPath: 'key' });
      old.result.createObjectStore('files', { keyPath: 'path' });
      for (const [id, createdAt] of [['w1', 20], ['w2', 10]] as const) {
        old.transaction!.objectStore('documents').put({
          path: `custom_words/${id}`, parent: 'custom_words', id, data: { uid: 'u1', createdAt: new Date(createdAt) },
          revision: id, createTime: 1, updateTime: 1, pendingTimestamps: [], ...(id === 'w1' ? { pending: 1 } : {}),
        });
      }
    };
    (await requestResult(old)).close();

    const services = await open(name);
    const found = await services.store.getDocs(query(collection('custom_words'), where('uid', '==', 'u1'), orderBy('createdAt'), limit(5)));
    expect(found.docs.map((d) => d.id)).toEqual(['w2', 'w1']);
    // The write left pending by that run is found and confirmed at the start.
    expect(found.metadata.hasPendingWrites).toBe(false);
  });

  it('keeps its databases under the orvana-local- prefix', async () => {
    await open(`prefix-${randomId(4)}`);
    const databases = (await indexedDB.databases()).map((info) => info.name ?? '');
    expect(databases.length).toBeGreaterThan(0);
    expect(databases.every((name) => name.startsWith('orvana-local-'))).toBe(true);
  });
});

describe('local storage', () => {
  it('resolves stored addresses to object URLs with the stored bytes', async () => {
    const services = await open('files');
    await services.storage.upload('profile-photos/u1/avatar.webp', new Uint8Array([1, 2, 3]), { contentType: 'image/webp' });
    const address = await services.storage.getDownloadUrl('profile-photos/u1/avatar.webp');
    const shown = await services.storage.displayUrl(address);
    expect(shown).toMatch(/^blob:/);
    const blob = resolveObjectURL(shown)!;
    expect([blob.type, [...new Uint8Array(await blob.arrayBuffer())]]).toEqual(['image/webp', [1, 2, 3]]);
    expect(await services.storage.displayUrl('https://example.org/a.png')).toBe('https://example.org/a.png');
    await services.storage.delete('profile-photos/u1/avatar.webp');
    expect(resolveObjectURL(shown)).toBeUndefined();
  });
});
