// The content access layer: every read of course or dictionary content goes through here.
import { CONTENT_MANIFEST } from '@generated/contentManifest';
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { createAssetLoader, openCacheStorage } from './assetLoader';
import { createContentClient } from './contentClient';

export type { ContentAsset, ContentGroup, ContentLocale, ContentManifest } from './manifest';
export type { ContentBindValue, ContentRow, ContentWorkerStatus } from './protocol';
export { contentAssetFor, resolveContentLocale } from './manifest';
export { registerOfflineLoader, warmUserOfflineCache, type OfflineLoader, type WarmUpCounts } from './offlineWarmup';
export { compactSearchText, normalizeSearchText } from './searchText';
export { CONTENT_MANIFEST };

const client = createContentClient({
  manifest: CONTENT_MANIFEST,
  createWorker: () => new Worker(new URL('./worker/contentWorker.ts', import.meta.url), { type: 'module' }),
});

/** Runs one read-only statement against the content database of a group for a locale. */
export const queryContent = client.query;

/** The content worker's counters (automation and benchmarks read them). */
export const contentWorkerStatus = client.status;

/** Times a statement inside the content worker (benchmarks). */
export const timeContentQuery = client.time;

/** A content file's verified bytes, downloaded or from the download cache. */
export const loadContentAsset = createAssetLoader({
  pageUrl: location.href,
  webAppUrl: BUILD_CONFIG.webAppUrl,
  openCache: openCacheStorage,
  fetch: (input, init) => fetch(input, init),
});
