import type { ContentAsset } from '../manifest';
import type { ContentMessage, ContentReply, ContentRequest, ContentTimingRequest } from '../protocol';
import { beforeVersion } from '../assetLoader';
import { ContentDatabase } from './contentDatabase';
import type { ContentFilePool } from './filePool';
import { SEARCH_ROWS_FORMAT, buildSearchDatabase } from './searchDatabase';
import { openDatabaseBytes, type Database, type Sqlite3 } from './sqlite';

export const MAX_OPEN_DATABASES = 3;
const REQUIRED_USER_VERSION = 1;

export interface ContentEngineDeps {
  loadSqlite: () => Promise<Sqlite3>;
  /** The persistent pool, or null to work from memory. */
  openPool: () => Promise<ContentFilePool | null>;
  /** Downloads (or reads from the download cache) an asset's verified bytes. */
  loadAsset: (asset: ContentAsset) => Promise<Uint8Array>;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function isValid(db: Database): boolean {
  try {
    return db.selectValue('PRAGMA user_version') === REQUIRED_USER_VERSION && db.selectValue('PRAGMA quick_check') === 'ok';
  } catch {
    return false;
  }
}

/**
 * The content worker's logic: opens content databases (from the pool, or loaded and
 * imported on first use), validates them, and runs statements strictly one at a time.
 * No database is ever written once open.
 */
export class ContentEngine {
  private readonly open = new Map<string, ContentDatabase>(); // least recently used first
  private queue: Promise<void> = Promise.resolve();
  private sqlite: Promise<Sqlite3> | undefined;
  private pool: Promise<ContentFilePool | null> | undefined;
  private imports = 0;

  constructor(private readonly deps: ContentEngineDeps) {}

  /** Runs requests in arrival order; the next starts only after `post` has had this reply. */
  serve(request: ContentMessage, post: (reply: ContentReply) => void): Promise<void> {
    const run = this.queue.then(async () => {
      const reply =
        'status' in request
          ? { id: request.id, status: { imports: this.imports } }
          : 'timing' in request
            ? await this.time(request)
            : await this.answer(request);
      try {
        post(reply);
      } catch (error) {
        // A reply that cannot be sent (rows that do not clone) still answers the request.
        post({ id: request.id, error: messageOf(error) });
      }
    });
    this.queue = run.catch(() => undefined);
    return run;
  }

  private async answer({ id, asset, sql, values }: ContentRequest): Promise<ContentReply> {
    try {
      const db = await this.database(asset);
      return { id, rows: db.run(sql, values) };
    } catch (error) {
      return { id, error: messageOf(error) };
    }
  }

  /** Runs the request's statement as `answer` would, many times, timing each batch. */
  private async time({ id, asset, sql, values, timing }: ContentTimingRequest): Promise<ContentReply> {
    try {
      const { batches, batchSize } = timing;
      if (!Number.isInteger(batches) || !Number.isInteger(batchSize) || batches < 1 || batchSize < 1) {
        throw new Error('Timing needs whole numbers of batches and runs');
      }
      const db = await this.database(asset);
      const timings: number[] = [];
      for (let batch = 0; batch < batches; batch++) {
        const start = performance.now();
        for (let run = 0; run < batchSize; run++) db.run(sql, values);
        timings.push(((performance.now() - start) * 1000) / batchSize);
      }
      return { id, timings };
    } catch (error) {
      return { id, error: messageOf(error) };
    }
  }

  private engine(): Promise<Sqlite3> {
    // A failed start is forgotten so that the next request tries again.
    this.sqlite ??= this.deps.loadSqlite().catch((error: unknown) => {
      this.sqlite = undefined;
      throw error;
    });
    return this.sqlite;
  }

  private filePool(): Promise<ContentFilePool | null> {
    // Without a pool this engine works from memory for the rest of its life.
    this.pool ??= this.deps.openPool().catch(() => null);
    return this.pool;
  }

  private async database(asset: ContentAsset): Promise<ContentDatabase> {
    const known = this.open.get(asset.name);
    if (known) {
      this.open.delete(asset.name);
      this.open.set(asset.name, known);
      return known;
    }
    const sqlite3 = await this.engine();
    const pool = await this.filePool();
    if (this.open.size >= MAX_OPEN_DATABASES) {
      const [oldest, db] = this.open.entries().next().value as [string, ContentDatabase];
      db.close();
      this.open.delete(oldest);
    }

    const fileName = `/${asset.name}.db`;
    const bytes = pool ? await this.pooledBytes(sqlite3, pool, asset, fileName) : await this.databaseBytes(sqlite3, asset);
    const db = openDatabaseBytes(sqlite3, bytes);
    if (!isValid(db)) {
      db.close();
      await pool?.remove(fileName);
      throw new Error('Invalid content database');
    }
    db.exec('PRAGMA query_only=ON');
    const content = new ContentDatabase(sqlite3, db);
    this.open.set(asset.name, content);
    return content;
  }

  /** The pool's copy, imported first if missing; other versions of the same file are removed. */
  private async pooledBytes(sqlite3: Sqlite3, pool: ContentFilePool, asset: ContentAsset, fileName: string) {
    const otherVersions = beforeVersion(fileName, asset.version);
    if (otherVersions) {
      for (const name of await pool.names()) {
        if (name !== fileName && name.startsWith(otherVersions)) await pool.remove(name);
      }
    }
    const pooled = await pool.read(fileName);
    if (pooled) return pooled;
    const bytes = await this.databaseBytes(sqlite3, asset);
    await pool.write(fileName, bytes);
    return bytes;
  }

  private async databaseBytes(sqlite3: Sqlite3, asset: ContentAsset): Promise<Uint8Array> {
    const bytes = await this.deps.loadAsset(asset);
    this.imports += 1;
    return asset.format === SEARCH_ROWS_FORMAT ? buildSearchDatabase(sqlite3, bytes) : bytes;
  }
}
