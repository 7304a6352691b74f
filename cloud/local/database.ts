/** Every local database of the app is named with this prefix. */
export const LOCAL_DATABASE_PREFIX = 'orvana-local-';
/** 1: field index in a store of its own; 2: index keys on the document records (see fieldIndex.ts). */
const SCHEMA_VERSION = 2;

export const STORES = {
  documents: 'documents',
  accounts: 'accounts',
  session: 'session',
  files: 'files',
  meta: 'meta',
} as const;

export type StoreName = (typeof STORES)[keyof typeof STORES];

/** Opens a local database, creating or upgrading it; `keepIndexCurrent` then brings its index keys up to date. */
export function openLocalDatabase(name: string): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(name, SCHEMA_VERSION);
    request.onupgradeneeded = (event) => {
      const db = request.result;
      if (event.oldVersion < 1) {
        db.createObjectStore(STORES.documents, { keyPath: 'path' }).createIndex('parent', 'parent');
        const accounts = db.createObjectStore(STORES.accounts, { keyPath: 'uid' });
        accounts.createIndex('email', 'email', { unique: true });
        db.createObjectStore(STORES.session, { keyPath: 'key' });
        db.createObjectStore(STORES.files, { keyPath: 'path' });
      }
      if (event.oldVersion < 2) {
        const documents = request.transaction!.objectStore(STORES.documents);
        if (documents.indexNames.contains('pending')) documents.deleteIndex('pending');
        if (db.objectStoreNames.contains('fieldIndex')) db.deleteObjectStore('fieldIndex');
        // Each record lists its own index keys; they are written when the database opens.
        documents.createIndex('keys', 'keys', { multiEntry: true });
        db.createObjectStore(STORES.meta, { keyPath: 'key' });
      }
    };
    request.onsuccess = () => {
      const db = request.result;
      // Let another window upgrade or delete the database instead of blocking it.
      db.onversionchange = () => db.close();
      resolve(db);
    };
    request.onerror = () => reject(request.error ?? new Error(`Could not open the local database ${name}.`));
    request.onblocked = () => reject(new Error(`The local database ${name} is held open by another window.`));
  });
}

export function deleteLocalDatabase(name: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase(name);
    request.onsuccess = () => resolve();
    request.onerror = () => reject(request.error ?? new Error(`Could not delete the local database ${name}.`));
  });
}

export function requestResult<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/** Resolves when the transaction commits; rejects when it aborts. */
export function transactionDone(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error ?? new DOMException('Transaction aborted', 'AbortError'));
    transaction.onerror = () => undefined;
  });
}

/**
 * Runs `work` in one transaction and resolves its result once the transaction has committed.
 * `work` may only await requests of this transaction, or the transaction closes under it.
 * If `work` throws, the transaction is aborted, so nothing is half-written.
 */
export async function inTransaction<T>(
  db: IDBDatabase,
  stores: readonly StoreName[],
  mode: IDBTransactionMode,
  work: (transaction: IDBTransaction) => Promise<T>,
): Promise<T> {
  const transaction = db.transaction([...stores], mode);
  const done = transactionDone(transaction);
  let result: T;
  try {
    result = await work(transaction);
  } catch (error) {
    try {
      transaction.abort();
    } catch {
      // Already finished: nothing left to undo.
    }
    await done.catch(() => undefined);
    throw error;
  }
  await done;
  return result;
}
