// The persistent file pool: ready database files kept in IndexedDB, so a later start opens
// them without downloading or building again. (This web view's OPFS has no synchronous
// access handles, so files are stored whole and opened by deserializing.)

export const FILE_POOL_NAME = 'orvana-content';
const STORE = 'files';

export interface ContentFilePool {
  names(): Promise<string[]>;
  read(name: string): Promise<Uint8Array | undefined>;
  write(name: string, bytes: Uint8Array): Promise<void>;
  remove(name: string): Promise<void>;
}

function settle<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error('IndexedDB request failed'));
  });
}

function completed(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error ?? new Error('IndexedDB transaction failed'));
    transaction.onabort = () => reject(transaction.error ?? new Error('IndexedDB transaction aborted'));
  });
}

function openDatabase(factory: IDBFactory): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = factory.open(FILE_POOL_NAME, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error('Cannot open the content file pool'));
    request.onblocked = () => reject(new Error('The content file pool is blocked'));
  });
}

/** The pool in IndexedDB, or null where IndexedDB is missing or refuses to open. */
export async function openIndexedDbPool(factory: IDBFactory | undefined): Promise<ContentFilePool | null> {
  if (!factory) return null;
  let db: IDBDatabase;
  try {
    db = await openDatabase(factory);
  } catch {
    return null;
  }
  const reading = () => db.transaction(STORE, 'readonly').objectStore(STORE);
  // Writes wait for the commit, so a file counts as stored only once it is.
  const writing = (change: (store: IDBObjectStore) => void) => {
    const transaction = db.transaction(STORE, 'readwrite');
    change(transaction.objectStore(STORE));
    return completed(transaction);
  };
  return {
    async names() {
      return (await settle(reading().getAllKeys())).map(String);
    },
    async read(name) {
      const value: unknown = await settle(reading().get(name));
      return value instanceof Uint8Array ? value : undefined;
    },
    write(name, bytes) {
      return writing((store) => store.put(bytes, name));
    },
    remove(name) {
      return writing((store) => store.delete(name));
    },
  };
}
