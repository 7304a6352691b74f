// The local back end's document write, read and indexed query on 10 000 documents, each beside
// the same work done on IndexedDB directly (the floor). Node with fake-indexeddb.
// Run: npx vitest bench --run bench/cloud-local.bench.ts
import 'fake-indexeddb/auto';
import { afterAll, beforeAll, bench, describe } from 'vitest';
import type { CloudServices } from '../cloud/contract';
import { deleteLocalDatabase } from '../cloud/local/database';
import { createLocalServices, localDatabaseName } from '../cloud/local/services';
import { limit, orderBy, query, where } from '../cloud/query';
import { collection, doc } from '../cloud/refs';

const DOCUMENTS = 10_000;
const OWNERS = 1_000;
const name = 'bench';
const words = collection('custom_words');
const record = (i: number) => ({ uid: `u${i % OWNERS}`, thai: `คำ${i}`, translation: `word ${i}`, createdAt: new Date(1_700_000_000_000 + i), level: i % 7 });

let services: CloudServices;
let raw: IDBDatabase;
let n = 0;

function request<T>(r: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error);
  });
}

async function openRaw(): Promise<IDBDatabase> {
  const open = indexedDB.open('orvana-local-bench-floor', 1);
  open.onupgradeneeded = () => {
    const words = open.result.createObjectStore('words', { keyPath: 'id' });
    words.createIndex('uid', 'uid');
    words.createIndex('level', 'level');
  };
  return request(open);
}

beforeAll(async () => {
  services = await createLocalServices({ name });
  raw = await openRaw();
  for (let start = 0; start < DOCUMENTS; start += 500) {
    const batch = services.store.batch();
    const tx = raw.transaction('words', 'readwrite');
    for (let i = start; i < start + 500; i++) {
      batch.set(doc(words, `w${i}`), record(i));
      tx.objectStore('words').put({ id: `w${i}`, ...record(i) });
    }
    await Promise.all([batch.commit(), done(tx)]);
  }
}, 600_000);

afterAll(async () => {
  await services.close();
  raw.close();
  await deleteLocalDatabase(localDatabaseName({ name }));
  await request(indexedDB.deleteDatabase('orvana-local-bench-floor'));
});

describe(`document write (${DOCUMENTS} documents stored)`, () => {
  bench('local store setDoc', async () => {
    n++;
    await services.store.setDoc(doc(words, `w${n % DOCUMENTS}`), record(n));
  });
  bench('floor: IndexedDB put', async () => {
    n++;
    const tx = raw.transaction('words', 'readwrite');
    tx.objectStore('words').put({ id: `w${n % DOCUMENTS}`, ...record(n) });
    await done(tx);
  });
});

describe(`document read (${DOCUMENTS} documents stored)`, () => {
  bench('local store getDoc', async () => {
    n++;
    await services.store.getDoc(doc(words, `w${n % DOCUMENTS}`));
  });
  bench('floor: IndexedDB get', async () => {
    n++;
    await request(raw.transaction('words').objectStore('words').get(`w${n % DOCUMENTS}`));
  });
});

describe(`indexed query: 10 of ${DOCUMENTS} documents by owner`, () => {
  bench('local store getDocs(uid ==, orderBy createdAt)', async () => {
    n++;
    await services.store.getDocs(query(words, where('uid', '==', `u${n % OWNERS}`), orderBy('createdAt')));
  });
  bench('floor: IndexedDB index getAll', async () => {
    n++;
    await request(raw.transaction('words').objectStore('words').index('uid').getAll(`u${n % OWNERS}`));
  });
});

describe(`range query: first 20 of ${DOCUMENTS} by level`, () => {
  bench('local store getDocs(level >= 6, limit 20)', async () => {
    await services.store.getDocs(query(words, where('level', '>=', 6), limit(20)));
  });
  bench('floor: IndexedDB index cursor reading 20', async () => {
    const found: unknown[] = [];
    const cursor = raw.transaction('words').objectStore('words').index('level').openCursor(IDBKeyRange.lowerBound(6));
    await new Promise<void>((resolve, reject) => {
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        if (!cursor.result || found.push(cursor.result.value) >= 20) return resolve();
        cursor.result.continue();
      };
    });
  });
});
