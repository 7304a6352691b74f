import type { ContentAsset } from './manifest';

export const DOWNLOAD_CACHE_NAME = 'orvana-content-v1';
export const DOWNLOAD_TIMEOUT_MS = 60_000;

/** Downloaded content files by full address. Only http(s) addresses are ever stored. */
export interface DownloadCache {
  match(address: string): Promise<Uint8Array | undefined>;
  put(address: string, bytes: Uint8Array): Promise<void>;
  delete(address: string): Promise<void>;
  addresses(): Promise<string[]>;
}

export interface AssetLoaderOptions {
  /** The address of the running page (or worker); embedded files resolve against its origin. */
  pageUrl: string;
  /** The published web application, which serves the dictionary files to the desktop program. */
  webAppUrl?: string;
  openCache: () => Promise<DownloadCache | null>;
  fetch: typeof fetch;
}

const DESKTOP_PROTOCOL = 'orvana:';
const DICTIONARY_PATH = '/content/dictionaries/';

/** Where a content file is fetched from. */
export function contentAddress(asset: ContentAsset, pageUrl: string, webAppUrl?: string): string {
  const fromDesktop = new URL(pageUrl).protocol === DESKTOP_PROTOCOL;
  const base = fromDesktop && webAppUrl && asset.url.startsWith(DICTIONARY_PATH) ? webAppUrl : pageUrl;
  return new URL(asset.url, base).href;
}

export async function sha256Hex(bytes: Uint8Array): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', bytes as Uint8Array<ArrayBuffer>);
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** The part of an address before the version: the same kind and locale in any version. */
export function beforeVersion(text: string, version: string): string | null {
  const at = text.lastIndexOf(version);
  return at > 0 ? text.slice(0, at) : null;
}

/**
 * Returns a loader that downloads an asset (or reads it from the download cache), checks its
 * size and SHA-256, and keeps only the newest version of each file in the cache.
 */
export function createAssetLoader(options: AssetLoaderOptions): (asset: ContentAsset) => Promise<Uint8Array> {
  let cacheReady: Promise<DownloadCache | null> | undefined;
  const openCache = () => (cacheReady ??= options.openCache().catch(() => null));

  return async (asset) => {
    const address = contentAddress(asset, options.pageUrl, options.webAppUrl);
    // Cache Storage accepts only http(s) keys; embedded files need no cache anyway.
    const cache = /^https?:/.test(address) ? await openCache() : null;

    let bytes = await cache?.match(address);
    const downloaded = bytes === undefined;
    if (bytes === undefined) {
      const response = await options.fetch(address, { signal: AbortSignal.timeout(DOWNLOAD_TIMEOUT_MS) });
      if (!response.ok) throw new Error(`Content download failed (${response.status})`);
      bytes = new Uint8Array(await response.arrayBuffer());
    }

    if (bytes.byteLength !== asset.bytes || (await sha256Hex(bytes)) !== asset.sha256) {
      await cache?.delete(address);
      throw new Error('Content download failed its integrity check');
    }

    if (downloaded && cache) {
      await cache.put(address, bytes);
      const stale = beforeVersion(asset.url, asset.version);
      if (stale) {
        for (const other of await cache.addresses()) {
          if (other !== address && new URL(other).pathname.startsWith(stale)) await cache.delete(other);
        }
      }
    }
    return bytes;
  };
}

/** The download cache in Cache Storage, or null where the platform has none. */
export async function openCacheStorage(): Promise<DownloadCache | null> {
  if (typeof caches === 'undefined') return null;
  const cache = await caches.open(DOWNLOAD_CACHE_NAME);
  return {
    async match(address) {
      const response = await cache.match(address);
      return response ? new Uint8Array(await response.arrayBuffer()) : undefined;
    },
    async put(address, bytes) {
      await cache.put(address, new Response(bytes as Uint8Array<ArrayBuffer>));
    },
    async delete(address) {
      await cache.delete(address);
    },
    async addresses() {
      return (await cache.keys()).map((request) => request.url);
    },
  };
}
