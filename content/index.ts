// The content access layer: every read of course or dictionary content goes through here.
import { CONTENT_MANIFEST } from '@generated/contentManifest';
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { serviceKey } from '../base/services/registry';
import { createAssetLoader, openCacheStorage } from './assetLoader';
import type { ContentAsset } from './manifest';
import { createContentClient, type ContentClient } from './contentClient';
import { openIndexedDbPool } from './worker/filePool';

export type { ContentAsset, ContentGroup, ContentLocale, ContentManifest } from './manifest';
export type { ContentBindValue, ContentRow, ContentWorkerStatus } from './protocol';
export type { ContentClient } from './contentClient';
export { contentAssetFor, dictionaryDetailsAssetFor, resolveContentLocale } from './manifest';
export { compactSearchText, normalizeSearchText } from './searchText';
export { CONTENT_MANIFEST };

export interface PageContent extends ContentClient {
  /** A content file's verified bytes, downloaded or from the download cache. */
  loadAsset(asset: ContentAsset): Promise<Uint8Array>;
}

export const CONTENT = serviceKey<PageContent>('content');

/** The page's content layer: one worker, started by the first statement. */
export function createPageContent(): PageContent {
  const client = createContentClient({
    manifest: CONTENT_MANIFEST,
    createWorker: () => new Worker(new URL('./worker/contentWorker.ts', import.meta.url), { type: 'module' }),
  });
  const loadAsset = createAssetLoader({
    pageUrl: location.href,
    webAppUrl: BUILD_CONFIG.webAppUrl,
    openCache: openCacheStorage,
    fetch: (input, init) => fetch(input, init),
  });
  return { ...client, loadAsset };
}

/** The files in the content file pool with their sizes (automation and benchmarks read them). */
export async function contentPoolFiles(): Promise<{ name: string; bytes: number }[]> {
  const pool = await openIndexedDbPool(indexedDB);
  if (!pool) return [];
  const files = [];
  for (const name of await pool.names()) files.push({ name, bytes: (await pool.read(name))?.byteLength ?? 0 });
  return files;
}
