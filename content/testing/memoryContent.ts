// A content client for tests over database files held in memory: the real engine on SQLite
// WASM, behind an in-process worker.
import { createContentClient, type ContentClient } from '../contentClient';
import type { ContentAsset, ContentManifest } from '../manifest';
import type { ContentRequest } from '../protocol';
import { ContentEngine } from '../worker/contentEngine';
import { loadSqlite } from '../worker/sqlite';
import { InProcessWorker } from './inProcessWorker';

export type { ContentRequest };

export interface MemoryContent {
  client: ContentClient;
  /** Every statement the worker was asked to run, in order. */
  statements(): ContentRequest[];
  /** Makes the next `count` database loads fail as a broken download would. */
  failNextLoads(count: number): void;
}

/** `files` holds each database's bytes by asset name. */
export function memoryContent(manifest: ContentManifest, files: ReadonlyMap<string, Uint8Array>): MemoryContent {
  const workers: InProcessWorker[] = [];
  let failures = 0;
  const client = createContentClient({
    manifest,
    createWorker: () => {
      const engine = new ContentEngine({
        loadSqlite,
        openPool: async () => null,
        loadAsset: async (asset: ContentAsset) => {
          if (failures > 0) {
            failures -= 1;
            throw new Error('Content download failed (503)');
          }
          return files.get(asset.name)!;
        },
      });
      const worker = new InProcessWorker(engine);
      workers.push(worker);
      return worker;
    },
  });
  return {
    client,
    statements: () => workers.flatMap((worker) => worker.posted),
    failNextLoads: (count) => {
      failures = count;
    },
  };
}
