import 'fake-indexeddb/auto';
import { resolveObjectURL } from 'node:buffer';
import { afterEach, describe, expect, it } from 'vitest';
import type { CloudServices } from '../contract';
import { query, where, orderBy, type WhereOp } from '../query';
import { collection, doc, randomId } from '../refs';
import { serverTimestamp, Timestamp } from '../values';
import { deleteLocalDatabase, inTransaction, openLocalDatabase, STORES } from './database';
import { PASSWORD_ITERATIONS } from './passwords';
import { evaluateQuery } from './queryEngine';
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

  it('finds through the field index exactly what a full scan finds', async () => {
    const services = await open('index');
    const pool: unknown[] = [null, true, false, -5, 0, 2.5, 7, 100, NaN, 'a', 'B', 'ก', '\u{1F600}', '\uFFFD', Timestamp.fromMillis(1), Timestamp.fromMillis(9e12), [1], { a: 1 }];
    const pick = (i: number) => pool[(i * 7919 + 13) % pool.length];
    const target = collection('mixed');
    const batch = services.store.batch();
    for (let i = 0; i < 150; i++) batch.set(doc(target, `d${i}`), i % 11 === 0 ? { other: i } : { v: pick(i), w: pick(i * 3 + 1) });
    await batch.commit();

    const db = await openLocalDatabase(localDatabaseName({ name: 'index' }));
    const ops: WhereOp[] = ['==', '<', '<=', '>', '>='];
    try {
      for (const bound of pool) {
        for (const op of ops) {
          const q = query(target, where('v', op, bound), orderBy('w'));
          const viaIndex = await inTransaction(db, [STORES.documents, STORES.fieldIndex], 'readonly', (tx) => readQuery(tx, q));
          const all = await inTransaction(db, [STORES.documents], 'readonly', (tx) =>
            new Promise<StoredDocument[]>((resolve) => {
              const request = tx.objectStore(STORES.documents).index('parent').getAll('mixed');
              request.onsuccess = () => resolve(request.result as StoredDocument[]);
            }),
          );
          expect(viaIndex.map((d) => d.id), `v ${op} ${String(bound)}`).toEqual(evaluateQuery(all, q).map((d) => d.id));
        }
        const inQuery = query(target, where('v', 'in', [bound, 'a']));
        const found = await services.store.getDocs(inQuery);
        expect(found.docs.every((d) => [bound, 'a'].some((value) => JSON.stringify(value) === JSON.stringify(d.get('v'))))).toBe(true);
      }
    } finally {
      db.close();
    }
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
