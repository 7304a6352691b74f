import { IDBFactory } from 'fake-indexeddb';
import { beforeAll, describe, expect, it } from 'vitest';
import type { ContentAsset } from '../manifest';
import type { ContentReply, ContentRequest } from '../protocol';
import { assetFor, courseDatabaseBytes, searchRowsBytes } from '../testing/contentFixtures';
import { ContentEngine } from './contentEngine';
import { openIndexedDbPool, type ContentFilePool } from './filePool';
import { loadSqlite, type Sqlite3 } from './sqlite';

let sqlite3: Sqlite3;
beforeAll(async () => {
  sqlite3 = await loadSqlite();
});

const LESSONS = [
  { id: '1.0', title: 'Greetings' },
  { id: '1.1', title: 'Numbers' },
];

/** An engine over a real pool (or none), whose loader serves known assets and counts loads. */
function engineWith(pool: ContentFilePool | null, files: Map<string, Uint8Array>) {
  const loads: string[] = [];
  const engine = new ContentEngine({
    loadSqlite: async () => sqlite3,
    openPool: async () => pool,
    loadAsset: async (asset) => {
      loads.push(asset.name);
      const bytes = files.get(asset.name);
      if (!bytes) throw new Error(`Content download failed (404)`);
      return bytes;
    },
  });
  let id = 0;
  const query = (asset: ContentAsset, sql: string, values: ContentRequest['values'] = []) =>
    new Promise<ContentReply>((resolve) => void engine.serve({ id: ++id, asset, sql, values }, resolve));
  return { engine, loads, query };
}

async function course(version = '0123456789abcdef', lessons = LESSONS, userVersion = 1) {
  const bytes = courseDatabaseBytes(sqlite3, lessons, userVersion);
  return { asset: await assetFor(bytes, { version }), bytes };
}

const pool = () => openIndexedDbPool(new IDBFactory());

describe('ContentEngine', () => {
  it('imports a new database once for two back-to-back queries', async () => {
    const filePool = await pool();
    const { asset, bytes } = await course();
    const { query, loads } = engineWith(filePool, new Map([[asset.name, bytes]]));
    const [first, second] = await Promise.all([
      query(asset, 'SELECT id FROM lessons ORDER BY unit_id, lesson_number'),
      query(asset, 'SELECT payload FROM lessons WHERE id = ?', ['1.1']),
    ]);
    expect(first).toEqual({ id: 1, rows: [{ id: '1.0' }, { id: '1.1' }] });
    expect(second).toEqual({ id: 2, rows: [{ payload: '{"id":"1.1","title":"Numbers"}' }] });
    expect(loads).toEqual([asset.name]);
    expect(await filePool!.names()).toEqual([`/${asset.name}.db`]);
  });

  it('opens a pooled database on a later start without loading it again', async () => {
    const filePool = await pool();
    const { asset, bytes } = await course();
    await engineWith(filePool, new Map([[asset.name, bytes]])).query(asset, 'SELECT 1');
    const later = engineWith(filePool, new Map());
    expect(await later.query(asset, 'SELECT count(*) AS n FROM lessons')).toEqual({ id: 1, rows: [{ n: 2 }] });
    expect(later.loads).toEqual([]);
  });

  it('counts its imports in a status answered after the requests before it', async () => {
    const filePool = await pool();
    const { asset, bytes } = await course();
    const status = (engine: ContentEngine) =>
      new Promise<ContentReply>((resolve) => void engine.serve({ id: 99, status: true }, resolve));
    const first = engineWith(filePool, new Map([[asset.name, bytes]]));
    const [, counted] = await Promise.all([first.query(asset, 'SELECT 1'), status(first.engine)]);
    expect(counted).toEqual({ id: 99, status: { imports: 1 } });
    const later = engineWith(filePool, new Map());
    await later.query(asset, 'SELECT 1');
    expect(await status(later.engine)).toEqual({ id: 99, status: { imports: 0 } });
  });

  it('fails only the request whose statement is wrong', async () => {
    const { asset, bytes } = await course();
    const { query, loads } = engineWith(await pool(), new Map([[asset.name, bytes]]));
    const replies = await Promise.all([
      query(asset, 'SELECT nope FROM lessons'),
      query(asset, 'SELECT id FROM lessons WHERE unit_id = ? AND lesson_number = ?', [1, 0]),
    ]);
    expect(replies[0]).toEqual({ id: 1, error: expect.stringContaining('no such column: nope') });
    expect(replies[1]).toEqual({ id: 2, rows: [{ id: '1.0' }] });
    expect(loads).toHaveLength(1);
  });

  it('never writes to an open database', async () => {
    const { asset, bytes } = await course();
    const { query } = engineWith(await pool(), new Map([[asset.name, bytes]]));
    const reply = await query(asset, "UPDATE lessons SET payload = '{}'");
    expect(reply).toEqual({ id: 1, error: expect.stringMatching(/readonly|query_only/) });
    expect(await query(asset, 'SELECT count(*) AS n FROM lessons WHERE payload = ?', ['{}'])).toEqual({ id: 2, rows: [{ n: 0 }] });
  });

  it('deletes the older version of a file from the pool when a new one is opened', async () => {
    const filePool = await pool();
    const old = await course('1111111111111111');
    const fresh = await course('2222222222222222', [{ id: '1.0', title: 'Hello again' }]);
    const french = await assetFor(old.bytes, { version: '1111111111111111', locale: 'fr' });
    const files = new Map([
      [old.asset.name, old.bytes],
      [fresh.asset.name, fresh.bytes],
      [french.name, old.bytes],
    ]);
    await engineWith(filePool, files).query(old.asset, 'SELECT 1');
    await engineWith(filePool, files).query(french, 'SELECT 1');
    const { query } = engineWith(filePool, files);
    expect(await query(fresh.asset, 'SELECT payload FROM lessons')).toEqual({
      id: 1,
      rows: [{ payload: '{"id":"1.0","title":"Hello again"}' }],
    });
    expect((await filePool!.names()).sort()).toEqual([`/${fresh.asset.name}.db`, `/${french.name}.db`].sort());
  });

  it.each([
    ['a wrong user_version', (sqlite: Sqlite3) => courseDatabaseBytes(sqlite, LESSONS, 2)],
    ['bytes that are no database', () => new Uint8Array(8192).fill(7)],
  ])('rejects %s and removes its pool file', async (_, make) => {
    const filePool = await pool();
    const bytes = make(sqlite3);
    const asset = await assetFor(bytes);
    const { query } = engineWith(filePool, new Map([[asset.name, bytes]]));
    expect(await query(asset, 'SELECT 1')).toEqual({ id: 1, error: 'Invalid content database' });
    expect(await filePool!.names()).toEqual([]);
  });

  it('keeps at most three databases open, closing the least recently used', async () => {
    const versions = ['1', '2', '3', '4'].map((digit) => digit.repeat(16));
    const files = new Map<string, Uint8Array>();
    const assets: ContentAsset[] = [];
    for (const [index, version] of versions.entries()) {
      const { bytes } = await course(version);
      const asset = await assetFor(bytes, { version, kind: `kind${index}` });
      files.set(asset.name, bytes);
      assets.push(asset);
    }
    const [a, b, c, d] = assets as [ContentAsset, ContentAsset, ContentAsset, ContentAsset];
    // Without a pool every open loads, so the loads show which databases were still open.
    const { query, loads } = engineWith(null, files);
    for (const asset of [a, b, c, a, d, a, c]) await query(asset, 'SELECT 1');
    expect(loads).toEqual([a.name, b.name, c.name, d.name]);
    await query(b, 'SELECT 1');
    expect(loads).toEqual([a.name, b.name, c.name, d.name, b.name]);
  });

  it('works from memory when IndexedDB is unavailable, loading again in each new engine', async () => {
    const rows = searchRowsBytes();
    const asset = await assetFor(rows, { kind: 'dictionary-search', url: '/content/dictionaries/x.json', format: 'dictionary-search-json' });
    const files = new Map([[asset.name, rows]]);
    const noPool = await openIndexedDbPool(undefined);
    expect(noPool).toBeNull();
    const first = engineWith(noPool, files);
    expect(await first.query(asset, 'SELECT id FROM entries WHERE word_norm = ? ORDER BY headword_rank, id', ['บ้าน'])).toEqual({
      id: 1,
      rows: [{ id: 'th-00000000000000000001' }, { id: 'th-30000000000000000004' }],
    });
    const second = engineWith(noPool, files);
    await second.query(asset, 'SELECT MAX(rowid) AS max_rowid FROM entries');
    expect([first.loads.length, second.loads.length]).toEqual([1, 1]);
  });

  it('keeps the built search database in the pool', async () => {
    const filePool = await pool();
    const rows = searchRowsBytes();
    const asset = await assetFor(rows, { kind: 'dictionary-search', url: '/content/dictionaries/x.json', format: 'dictionary-search-json' });
    await engineWith(filePool, new Map([[asset.name, rows]])).query(asset, 'SELECT 1');
    const later = engineWith(filePool, new Map());
    expect(await later.query(asset, 'SELECT MAX(rowid) AS max_rowid FROM entries')).toEqual({ id: 1, rows: [{ max_rowid: 4 }] });
    expect(later.loads).toEqual([]);
    const stored = await filePool!.read(`/${asset.name}.db`);
    expect(new TextDecoder().decode(stored!.subarray(0, 15))).toBe('SQLite format 3');
  });

  it('passes a load failure to the request and tries again on the next', async () => {
    const { asset, bytes } = await course();
    const files = new Map<string, Uint8Array>();
    const { query } = engineWith(await pool(), files);
    expect(await query(asset, 'SELECT 1')).toEqual({ id: 1, error: 'Content download failed (404)' });
    files.set(asset.name, bytes);
    expect(await query(asset, 'SELECT 1 AS one')).toEqual({ id: 2, rows: [{ one: 1 }] });
  });

  it('retries starting SQLite after a failed start', async () => {
    const { asset, bytes } = await course();
    let attempts = 0;
    const engine = new ContentEngine({
      loadSqlite: async () => {
        attempts += 1;
        if (attempts === 1) throw new Error('wasm failed to load');
        return sqlite3;
      },
      openPool: async () => null,
      loadAsset: async () => bytes,
    });
    const replies: ContentReply[] = [];
    await engine.serve({ id: 1, asset, sql: 'SELECT 1', values: [] }, (reply) => replies.push(reply));
    await engine.serve({ id: 2, asset, sql: 'SELECT 1 AS one', values: [] }, (reply) => replies.push(reply));
    expect(replies).toEqual([
      { id: 1, error: 'wasm failed to load' },
      { id: 2, rows: [{ one: 1 }] },
    ]);
  });
});
