import { beforeAll, describe, expect, it } from 'vitest';
import { ContentDatabase, MAX_PREPARED_STATEMENTS } from './contentDatabase';
import { loadSqlite, type Database, type Sqlite3 } from './sqlite';

let sqlite3: Sqlite3;
beforeAll(async () => {
  sqlite3 = await loadSqlite();
});

// Values of every storage class, and text that is empty, Thai, four-byte UTF-8 and long.
const VALUES_SQL = `CREATE TABLE t (k TEXT PRIMARY KEY, v);
  INSERT INTO t VALUES ('thai', 'สวัสดีครับ'), ('empty', ''), ('emoji', 'ok 🙏🏽'), ('long', printf('%.*c', 20000, 'ก')),
    ('int', 42), ('big', 9007199254740993), ('real', 1.5), ('null', NULL), ('blob', x'00ff10');`;

function withDatabase(sql = VALUES_SQL): { raw: Database; content: ContentDatabase } {
  const raw = new sqlite3.oo1.DB(':memory:');
  raw.exec(sql);
  return { raw, content: new ContentDatabase(sqlite3, raw) };
}

/** The memory SQLite holds for the database's live prepared statements. */
function statementBytes(db: Database): number {
  const { capi, wasm } = sqlite3;
  const stack = wasm.pstack.pointer;
  try {
    const figures = wasm.pstack.alloc(8);
    capi.sqlite3_db_status(db, capi.SQLITE_DBSTATUS_STMT_USED, figures, figures + 4, 0);
    return wasm.peek32(figures);
  } finally {
    wasm.pstack.restore(stack);
  }
}

describe('ContentDatabase', () => {
  it('reads every kind of value exactly as SQLite WASM does itself', () => {
    const { raw, content } = withDatabase();
    const sql = 'SELECT k, v, typeof(v) AS type FROM t ORDER BY k';
    const expected = raw.selectObjects(sql);
    expect(content.run(sql, [])).toEqual(expected);
    expect(content.run(sql, [])).toEqual(expected);
    expect(content.run("SELECT length(v) AS n FROM t WHERE k = 'long'", [])).toEqual([{ n: 20000 }]);
    content.close();
  });

  it('reuses a statement with fresh bindings on every run', () => {
    const { raw, content } = withDatabase();
    const sql = 'SELECT v FROM t WHERE k = ?';
    expect(content.run(sql, ['thai'])).toEqual([{ v: 'สวัสดีครับ' }]);
    expect(content.run(sql, ['int'])).toEqual([{ v: 42 }]);
    // No values: the parameter is NULL again, not the last run's binding.
    const kept = statementBytes(raw);
    expect(kept).toBeGreaterThan(0);
    expect(content.run(sql, [])).toEqual([]);
    expect(statementBytes(raw)).toBe(kept);
    content.close();
  });

  it('prepares a failed statement afresh and keeps the others working', () => {
    const { raw, content } = withDatabase();
    const failing = "SELECT json_extract(v, '$[') AS x FROM t WHERE k = ?";
    expect(() => content.run('SELECT v FROM t WHERE k = ?', ['a', 'b'])).toThrow();
    expect(() => content.run(failing, ['thai'])).toThrow(/JSON/);
    expect(statementBytes(raw)).toBe(0);
    expect(content.run('SELECT v FROM t WHERE k = ?', ['real'])).toEqual([{ v: 1.5 }]);
    expect(content.run(failing, ['null'])).toEqual([{ x: null }]);
    content.close();
  });

  it('keeps a bounded number of statements', () => {
    const { raw, content } = withDatabase();
    const sameSize = (i: number) => `SELECT ${100 + i} AS n`;
    for (let i = 0; i < MAX_PREPARED_STATEMENTS; i++) content.run(sameSize(i), []);
    const full = statementBytes(raw);
    for (let i = MAX_PREPARED_STATEMENTS; i < MAX_PREPARED_STATEMENTS + 8; i++) content.run(sameSize(i), []);
    // Eight more unbounded statements would add eight statements' worth; allocator slack is far less than one.
    expect(statementBytes(raw)).toBeLessThan(full + full / MAX_PREPARED_STATEMENTS);
    expect(content.run('SELECT 1 AS n', [])).toEqual([{ n: 1 }]);
    content.close();
    expect(raw.pointer).toBeUndefined();
  });
});
