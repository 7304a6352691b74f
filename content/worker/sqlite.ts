import sqlite3InitModule from '@sqlite.org/sqlite-wasm';

export type Sqlite3 = Awaited<ReturnType<typeof sqlite3InitModule>>;
export type Database = InstanceType<Sqlite3['oo1']['DB']>;

/** Loads and starts the SQLite engine (WASM). */
export function loadSqlite(): Promise<Sqlite3> {
  return sqlite3InitModule();
}

/**
 * Opens database bytes as a read-only in-memory database; SQLite owns (and frees) the copy.
 * Fails with the result code when SQLite rejects them.
 */
export function openDatabaseBytes(sqlite3: Sqlite3, bytes: Uint8Array): Database {
  const db = new sqlite3.oo1.DB(':memory:');
  const pointer = sqlite3.wasm.allocFromTypedArray(bytes);
  const { capi } = sqlite3;
  const code = capi.sqlite3_deserialize(
    db,
    'main',
    pointer,
    bytes.byteLength,
    bytes.byteLength,
    capi.SQLITE_DESERIALIZE_FREEONCLOSE | capi.SQLITE_DESERIALIZE_READONLY,
  );
  if (code !== 0) {
    db.close();
    throw new Error(`Cannot open content database (${code})`);
  }
  return db;
}
