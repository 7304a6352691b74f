// The local store in the real window, on the web view's own IndexedDB: a document write, the
// first 20 of 10 000 documents by a range, and an owner's words by time, each beside the same
// work done on IndexedDB directly in the same page. bench/run.mjs loads this module.
import { App, Display } from '../tests/e2e/harness';

export interface CloudPageFigures {
  /** Per round: microseconds per operation, the local store and its floor. */
  write: { store: number; floor: number }[];
  range: { store: number; floor: number }[];
  owner: { store: number; floor: number }[];
}

const DOCUMENTS = 10_000;
const OWNERS = 1_000;

// Both databases get the same 10 000 records, in batches.
const SEED = `const [documents, owners] = args;
  const { services, doc, collection } = window.__ORVANA_TEST__.cloud;
  const { store } = await services();
  const words = collection('custom_words');
  window.benchRecord = (i) => ({ uid: 'u' + (i % owners), thai: 'คำ' + i, translation: 'word ' + i, createdAt: new Date(1700000000000 + i), level: i % 7 });
  const open = indexedDB.open('orvana-bench-floor', 1);
  open.onupgradeneeded = () => {
    const floor = open.result.createObjectStore('words', { keyPath: 'id' });
    floor.createIndex('uid', 'uid');
    floor.createIndex('level', 'level');
    floor.createIndex('owner', ['uid', 'createdAt']);
  };
  const raw = await new Promise((resolve, reject) => { open.onsuccess = () => resolve(open.result); open.onerror = () => reject(open.error); });
  window.benchFloor = raw;
  for (let start = 0; start < documents; start += 500) {
    const batch = store.batch();
    const tx = raw.transaction('words', 'readwrite');
    for (let i = start; i < start + 500; i++) {
      batch.set(doc(words, 'w' + i), window.benchRecord(i));
      tx.objectStore('words').put({ id: 'w' + i, ...window.benchRecord(i) });
    }
    await Promise.all([batch.commit(), new Promise((resolve) => (tx.oncomplete = resolve))]);
  }`;

// One round: each operation `count` times in a row, the store's and the floor's; microseconds per operation.
const ROUND = `const [count, documents, owners] = args;
  const { services, doc, collection, query, where, orderBy, limit } = window.__ORVANA_TEST__.cloud;
  const { store } = await services();
  const words = collection('custom_words');
  const raw = window.benchFloor;
  const done = (tx) => new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onabort = () => reject(tx.error); });
  const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
  const cursorReading = (r, n) => new Promise((resolve, reject) => {
    const found = [];
    r.onerror = () => reject(r.error);
    r.onsuccess = () => (!r.result || found.push(r.result.value) >= n ? resolve(found) : r.result.continue());
  });
  const perOperation = async (operation) => {
    const start = performance.now();
    for (let i = 0; i < count; i++) await operation(i);
    return ((performance.now() - start) * 1000) / count;
  };
  let n = Math.floor(Math.random() * documents);
  const next = () => (n = (n + 1) % documents);
  const owner = () => 'u' + (next() % owners);
  return {
    write: {
      store: await perOperation(() => store.setDoc(doc(words, 'w' + next()), window.benchRecord(n + documents))),
      floor: await perOperation(() => {
        const tx = raw.transaction('words', 'readwrite');
        tx.objectStore('words').put({ id: 'w' + next(), ...window.benchRecord(n + documents) });
        return done(tx);
      }),
    },
    range: {
      store: await perOperation(() => store.getDocs(query(words, where('level', '>=', 6), limit(20)))),
      floor: await perOperation(() => cursorReading(raw.transaction('words').objectStore('words').index('level').openCursor(IDBKeyRange.lowerBound(6)), 20)),
    },
    owner: {
      store: await perOperation(() => store.getDocs(query(words, where('uid', '==', owner()), orderBy('createdAt')))),
      floor: await perOperation(() => {
        const uid = owner();
        return request(raw.transaction('words').objectStore('words').index('owner').getAll(IDBKeyRange.bound([uid], [uid, []])));
      }),
    },
  };`;

export async function measureCloudPage(options: { rounds: number; count: number }): Promise<CloudPageFigures> {
  const figures: CloudPageFigures = { write: [], range: [], owner: [] };
  const display = await Display.start();
  try {
    const app = await App.start(display);
    try {
      await app.waitForScript('return !!window.__ORVANA_TEST__');
      await app.run(SEED, DOCUMENTS, OWNERS);
      // The first round compiles the code paths and settles the page; it is not counted.
      await app.run(ROUND, options.count, DOCUMENTS, OWNERS);
      for (let round = 0; round < options.rounds; round++) {
        const result = await app.run<{ [K in keyof CloudPageFigures]: { store: number; floor: number } }>(ROUND, options.count, DOCUMENTS, OWNERS);
        for (const key of Object.keys(figures) as (keyof CloudPageFigures)[]) figures[key].push(result[key]);
      }
    } finally {
      await app.quit();
      app.removeHome();
    }
  } finally {
    await display.close();
  }
  return figures;
}
