import { IDBFactory } from 'fake-indexeddb';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { createContentClient, READ_FAILED, REQUEST_TIMEOUT_MS, START_FAILED, TIMED_OUT } from './contentClient';
import type { ContentAsset, ContentManifest } from './manifest';
import { assetFor, courseDatabaseBytes } from './testing/contentFixtures';
import { InProcessWorker } from './testing/inProcessWorker';
import { ContentEngine } from './worker/contentEngine';
import { openIndexedDbPool } from './worker/filePool';
import { loadSqlite, type Sqlite3 } from './worker/sqlite';

let sqlite3: Sqlite3;
let manifest: ContentManifest;
const files = new Map<string, Uint8Array>();

beforeAll(async () => {
  sqlite3 = await loadSqlite();
  const curriculum: Record<string, ContentAsset> = {};
  for (const [locale, title] of [['en', 'Greetings'], ['fr', 'Salutations']] as const) {
    const bytes = courseDatabaseBytes(sqlite3, [{ id: '1.0', title }]);
    const asset = await assetFor(bytes, { locale });
    files.set(asset.name, bytes);
    curriculum[locale] = asset;
  }
  manifest = { schemaVersion: 1, fingerprint: 'x-none', lessonIds: ['1.0'], curriculum, dictionary: {}, dictionarySearch: {}, dictionaryDetails: {} } as unknown as ContentManifest;
});

afterEach(() => {
  vi.useRealTimers();
});

/** A client whose workers run a real engine in process; `silent` workers never answer. */
function clientWith(options: { silent?: boolean; pool?: boolean } = {}) {
  const workers: InProcessWorker[] = [];
  let loads = 0;
  const client = createContentClient({
    manifest,
    createWorker: () => {
      const engine = new ContentEngine({
        loadSqlite: async () => sqlite3,
        openPool: async () => (options.pool ? openIndexedDbPool(new IDBFactory()) : null),
        loadAsset: async (asset) => {
          loads += 1;
          return files.get(asset.name)!;
        },
      });
      const worker = new InProcessWorker(options.silent ? null : engine);
      workers.push(worker);
      return worker;
    },
  });
  return { client, workers, loads: () => loads };
}

const TITLE = "SELECT json_extract(payload, '$.title') AS title FROM lessons WHERE id = ?";

describe('queryContent', () => {
  it('answers back-to-back queries from one import, numbering requests 1, 2, 3', async () => {
    const { client, workers, loads } = clientWith({ pool: true });
    const results = await Promise.all([
      client.query('curriculum', 'fr', TITLE, ['1.0']),
      client.query('curriculum', 'fr', 'SELECT id FROM lessons'),
      client.query('curriculum', 'en', TITLE, ['1.0']),
    ]);
    expect(results).toEqual([[{ title: 'Salutations' }], [{ id: '1.0' }], [{ title: 'Greetings' }]]);
    expect(workers).toHaveLength(1);
    expect(workers[0]!.posted.map((request) => request.id)).toEqual([1, 2, 3]);
    expect(loads()).toBe(2);
  });

  it("reads the worker's status in turn with the queries", async () => {
    const { client, workers } = clientWith({ pool: true });
    const [, status] = await Promise.all([client.query('curriculum', 'fr', TITLE, ['1.0']), client.status()]);
    expect(status).toEqual({ imports: 1 });
    expect(workers[0]!.posted).toHaveLength(1);
  });

  it('times a statement inside the worker, one figure per batch', async () => {
    const { client } = clientWith();
    const timings = await client.time('curriculum', 'fr', TITLE, ['1.0'], { batches: 3, batchSize: 4 });
    expect(timings).toHaveLength(3);
    expect(timings.every((us) => Number.isFinite(us) && us >= 0)).toBe(true);
    await expect(client.time('curriculum', 'fr', 'SELECT nope', [], { batches: 1, batchSize: 1 })).rejects.toThrow('no such column: nope');
    await expect(client.time('curriculum', 'fr', TITLE, ['1.0'], { batches: 0, batchSize: 4 })).rejects.toThrow(
      'Timing needs whole numbers of batches and runs',
    );
  });

  it('fails a reply of the wrong kind as unreadable', async () => {
    const { client, workers } = clientWith({ silent: true });
    const query = client.query('curriculum', 'en', 'SELECT 1');
    const status = client.status();
    workers[0]!.send({ id: 1, status: { imports: 0 } });
    workers[0]!.send({ id: 2, rows: [] });
    await expect(query).rejects.toThrow(READ_FAILED);
    await expect(status).rejects.toThrow(READ_FAILED);
  });

  it('answers an unknown locale from the English database', async () => {
    const { client } = clientWith();
    expect(await client.query('curriculum', 'xx', TITLE, ['1.0'])).toEqual([{ title: 'Greetings' }]);
    expect(await client.query('curriculum', 'fr-CA', TITLE, ['1.0'])).toEqual([{ title: 'Greetings' }]);
  });

  it('fails only the request whose statement fails', async () => {
    const { client } = clientWith();
    const [bad, good] = await Promise.allSettled([
      client.query('curriculum', 'en', 'SELECT missing FROM lessons'),
      client.query('curriculum', 'en', 'SELECT count(*) AS n FROM lessons'),
    ]);
    expect(bad).toMatchObject({ status: 'rejected', reason: { message: expect.stringContaining('no such column: missing') } });
    expect(good).toEqual({ status: 'fulfilled', value: [{ n: 1 }] });
  });

  it('fails every pending request when one times out, and starts a new worker next time', async () => {
    vi.useFakeTimers();
    const { client, workers } = clientWith({ silent: true });
    const first = client.query('curriculum', 'en', 'SELECT 1');
    await vi.advanceTimersByTimeAsync(REQUEST_TIMEOUT_MS / 2);
    const second = client.query('curriculum', 'en', 'SELECT 2');
    const settled = Promise.allSettled([first, second]);
    await vi.advanceTimersByTimeAsync(REQUEST_TIMEOUT_MS / 2 - 1);
    expect(workers[0]!.terminated).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await settled).toEqual([
      { status: 'rejected', reason: new Error(TIMED_OUT) },
      { status: 'rejected', reason: new Error(TIMED_OUT) },
    ]);
    expect(workers[0]!.terminated).toBe(true);
    void client.query('curriculum', 'en', 'SELECT 3').catch(() => undefined);
    expect(workers).toHaveLength(2);
  });

  it('fails pending requests when the worker reports an error of its own', async () => {
    const { client, workers } = clientWith({ silent: true });
    const pending = client.query('curriculum', 'en', 'SELECT 1');
    workers[0]!.fail();
    await expect(pending).rejects.toThrow(START_FAILED);
    expect(workers[0]!.terminated).toBe(true);
  });

  it('fails pending requests on a reply it cannot read, and ignores replies to unknown requests', async () => {
    const { client, workers } = clientWith({ silent: true });
    const pending = client.query('curriculum', 'en', 'SELECT 1');
    workers[0]!.send({ id: 99, rows: [] });
    workers[0]!.send({ id: 1, rows: [{ one: 1 }] });
    expect(await pending).toEqual([{ one: 1 }]);
    const next = client.query('curriculum', 'en', 'SELECT 1');
    workers[0]!.send('garbage');
    await expect(next).rejects.toThrow(READ_FAILED);
  });

  it('reports a worker that cannot be created, and tries again on the next call', async () => {
    let attempts = 0;
    const client = createContentClient({
      manifest,
      createWorker: () => {
        attempts += 1;
        throw new Error('module workers are not supported');
      },
    });
    await expect(client.query('curriculum', 'en', 'SELECT 1')).rejects.toThrow(START_FAILED);
    await expect(client.query('curriculum', 'en', 'SELECT 1')).rejects.toThrow(START_FAILED);
    expect(attempts).toBe(2);
  });
});
