import { beforeAll, describe, expect, it } from 'vitest';
import { SEARCH_ROWS, searchRowsBytes } from '../testing/contentFixtures';
import { buildSearchDatabase } from './searchDatabase';
import { loadSqlite, openDatabaseBytes, type Database, type Sqlite3 } from './sqlite';

let sqlite3: Sqlite3;
beforeAll(async () => {
  sqlite3 = await loadSqlite();
});

function rows(db: Database, sql: string, bind: (string | number)[] = []) {
  return db.exec({ sql, bind, rowMode: 'object', returnValue: 'resultRows' });
}

describe('buildSearchDatabase', () => {
  it('builds the entries table in file order with the derived columns', () => {
    const db = openDatabaseBytes(sqlite3, buildSearchDatabase(sqlite3, searchRowsBytes()));
    try {
      expect(db.selectValue('PRAGMA user_version')).toBe(1);
      expect(rows(db, 'SELECT name FROM pragma_table_info(?)', ['entries']).map((row) => row.name)).toEqual([
        'id', 'word', 'part_of_speech', 'romanization', 'translation', 'prose_norm', 'gloss', 'headword_rank',
        'word_norm', 'roman_norm', 'compact_norm',
      ]);
      expect(rows(db, 'SELECT rowid, id FROM entries ORDER BY rowid').map((row) => row.id)).toEqual(
        SEARCH_ROWS.map((row) => row[0]),
      );
      expect(rows(db, "SELECT word_norm, roman_norm, compact_norm FROM entries WHERE id LIKE 'th-2%'")).toEqual([
        { word_norm: 'ท\u0e4d\u0e32งาน', roman_norm: 'tham-ŋaan', compact_norm: 'thamŋaan' },
      ]);
      expect(rows(db, 'SELECT id FROM entries WHERE word_norm = ? ORDER BY headword_rank, id', ['บ้าน'])).toEqual([
        { id: 'th-00000000000000000001' },
        { id: 'th-30000000000000000004' },
      ]);
      expect(rows(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'dictionary_word'")).toHaveLength(1);
    } finally {
      db.close();
    }
  });

  it('fills both full-text indexes', () => {
    const db = openDatabaseBytes(sqlite3, buildSearchDatabase(sqlite3, searchRowsBytes()));
    try {
      const headwords = rows(db, 'SELECT rowid FROM headwords WHERE headwords MATCH ? ORDER BY rowid', ['"baan"']);
      expect(headwords).toEqual([{ rowid: 1 }, { rowid: 4 }]);
      const compact = rows(db, 'SELECT rowid FROM headwords WHERE headwords MATCH ?', ['"thamŋ"']);
      expect(compact).toEqual([{ rowid: 3 }]);
      const definitions = rows(db, 'SELECT rowid FROM definitions WHERE definitions MATCH ?', ['"settle"*']);
      expect(definitions).toEqual([{ rowid: 4 }]);
    } finally {
      db.close();
    }
  });

  it.each([
    ['not an array', '{"a": 1}', 'Dictionary search rows are not a JSON array'],
    ['a short row', '[["th-1", "a"]]', 'Dictionary search row 0 is malformed'],
    ['a rank that is not a number', JSON.stringify([SEARCH_ROWS[0], [...SEARCH_ROWS[1].slice(0, 7), '0']]), 'Dictionary search row 1 is malformed'],
    ['a duplicate id', JSON.stringify([SEARCH_ROWS[0], SEARCH_ROWS[0]]), 'UNIQUE constraint failed'],
  ])('fails on %s', (_, text, message) => {
    expect(() => buildSearchDatabase(sqlite3, new TextEncoder().encode(text))).toThrow(message);
  });
});
