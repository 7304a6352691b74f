// The content worker: a thin adapter between messages and the content engine.
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { createAssetLoader, openCacheStorage } from '../assetLoader';
import type { ContentMessage } from '../protocol';
import { ContentEngine } from './contentEngine';
import { openIndexedDbPool } from './filePool';
import { loadSqlite } from './sqlite';

const scope = globalThis as unknown as DedicatedWorkerGlobalScope;

const engine = new ContentEngine({
  loadSqlite,
  openPool: () => openIndexedDbPool(scope.indexedDB),
  loadAsset: createAssetLoader({
    pageUrl: scope.location.href,
    webAppUrl: BUILD_CONFIG.webAppUrl,
    openCache: openCacheStorage,
    fetch: (input, init) => scope.fetch(input, init),
  }),
});

scope.onmessage = (event: MessageEvent<ContentMessage>) => {
  void engine.serve(event.data, (reply) => scope.postMessage(reply));
};
