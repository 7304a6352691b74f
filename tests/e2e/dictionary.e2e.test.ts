// The dictionary's embedded files in the real window: served from the content table, verified,
// and turned into the search database by the content worker.
import { describe, expect, it } from 'vitest';
import { useApp } from './harness';

const { app } = useApp({ hooks: true });

describe('dictionary files in the real window', () => {
  it('builds the search database from the embedded rows, also for a locale without its own edition', async () => {
    const result = await app().run<{ entries: number; rows: number; pool: string[]; expected: string }>(
      `const hooks = window.__ORVANA_TEST__;
       const asset = hooks.contentManifest.dictionarySearch.en;
       const rows = JSON.parse(await (await fetch(asset.url)).text());
       const [{ entries }] = await hooks.queryContent('dictionarySearch', 'fr', 'SELECT count(*) AS entries FROM entries');
       const pool = (await hooks.contentPoolFiles()).map((file) => file.name);
       return { entries, rows: rows.length, pool, expected: '/' + asset.name + '.db' };`,
    );
    expect(result.entries).toBe(result.rows);
    expect(result.pool).toContain(result.expected);
  });

  it('serves all sixteen detail buckets with the size and digest the manifest records', async () => {
    const buckets = await app().run<{ shard: string; matches: boolean; isArray: boolean }[]>(
      `const buckets = window.__ORVANA_TEST__.contentManifest.dictionaryDetails.en;
       const checks = [];
       for (const [shard, asset] of Object.entries(buckets)) {
         const bytes = new Uint8Array(await (await fetch(asset.url)).arrayBuffer());
         const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
         const hex = Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
         const isArray = Array.isArray(JSON.parse(new TextDecoder().decode(bytes)));
         checks.push({ shard, matches: bytes.byteLength === asset.bytes && hex === asset.sha256, isArray });
       }
       return checks;`,
    );
    expect(buckets.map((bucket) => bucket.shard)).toEqual([...'0123456789abcdef']);
    for (const bucket of buckets) expect(bucket).toEqual({ shard: bucket.shard, matches: true, isArray: true });
  });
});
