import { compactSearchText, normalizeSearchText } from '../searchText';
import type { Sqlite3 } from './sqlite';

export const SEARCH_ROWS_FORMAT = 'dictionary-search-json';

// The dictionary's `entries` table without payloads, with its index and full-text tables.
const SCHEMA = `
  CREATE TABLE entries (
    id TEXT UNIQUE NOT NULL, word TEXT NOT NULL, part_of_speech TEXT NOT NULL, romanization TEXT NOT NULL,
    translation TEXT NOT NULL, prose_norm TEXT NOT NULL, gloss TEXT NOT NULL, headword_rank INTEGER NOT NULL,
    word_norm TEXT NOT NULL, roman_norm TEXT NOT NULL, compact_norm TEXT NOT NULL);
  CREATE INDEX dictionary_word ON entries(word_norm);
  CREATE VIRTUAL TABLE headwords USING fts5(word_norm, roman_norm, compact_norm,
    content='entries', content_rowid='rowid', tokenize='trigram');
  CREATE VIRTUAL TABLE definitions USING fts5(prose_norm,
    content='entries', content_rowid='rowid', tokenize='unicode61 remove_diacritics 0');`;

const INSERT = `INSERT INTO entries (rowid, id, word, part_of_speech, romanization, translation, prose_norm, gloss,
  headword_rank, word_norm, roman_norm, compact_norm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`;

type SearchRow = [string, string, string, string, string, string, string, number];

function parseRows(bytes: Uint8Array): SearchRow[] {
  const rows: unknown = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
  if (!Array.isArray(rows)) throw new Error('Dictionary search rows are not a JSON array');
  rows.forEach((row: unknown, index) => {
    const valid =
      Array.isArray(row) &&
      row.length === 8 &&
      row.slice(0, 7).every((value) => typeof value === 'string') &&
      Number.isInteger(row[7]);
    if (!valid) throw new Error(`Dictionary search row ${index} is malformed`);
  });
  return rows as SearchRow[];
}

/**
 * Builds the search database from a search-rows file: the array order becomes the rowid
 * order, the three normalised columns are derived here, and both full-text indexes are
 * rebuilt once after every row is in. Returns the database file's bytes.
 */
export function buildSearchDatabase(sqlite3: Sqlite3, bytes: Uint8Array): Uint8Array {
  const rows = parseRows(bytes);
  const db = new sqlite3.oo1.DB(':memory:');
  try {
    db.exec(SCHEMA);
    db.exec('BEGIN');
    const insert = db.prepare(INSERT);
    try {
      rows.forEach((row, index) => {
        const wordNorm = normalizeSearchText(row[1]);
        const romanNorm = normalizeSearchText(row[3]);
        insert.bind([index + 1, ...row, wordNorm, romanNorm, compactSearchText(romanNorm)]).stepReset();
      });
    } finally {
      insert.finalize();
    }
    db.exec(`INSERT INTO headwords(headwords) VALUES ('rebuild');
             INSERT INTO definitions(definitions) VALUES ('rebuild');
             COMMIT;
             PRAGMA user_version = 1;`);
    return sqlite3.capi.sqlite3_js_db_export(db);
  } finally {
    db.close();
  }
}
