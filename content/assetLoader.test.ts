import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { contentAddress, createAssetLoader, sha256Hex, type DownloadCache } from './assetLoader';
import type { ContentAsset } from './manifest';

// Files served over a real socket on 127.0.0.1, by path.
const files = new Map<string, Uint8Array>();
const hits: string[] = [];
let server: Server;
let origin: string;

beforeAll(async () => {
  server = createServer((request, response) => {
    const path = new URL(request.url ?? '/', 'http://localhost').pathname;
    hits.push(path);
    const body = files.get(path);
    response.writeHead(body ? 200 : 404).end(body);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));
beforeEach(() => {
  files.clear();
  hits.length = 0;
});

/** A download cache in memory, standing in for Cache Storage, which Node lacks. */
function memoryCache(): DownloadCache & { entries: Map<string, Uint8Array> } {
  const entries = new Map<string, Uint8Array>();
  return {
    entries,
    match: async (address) => entries.get(address),
    put: async (address, bytes) => void entries.set(address, bytes),
    delete: async (address) => void entries.delete(address),
    addresses: async () => [...entries.keys()],
  };
}

async function publish(
  version: string,
  text: string,
  locale: 'en' | 'fr' = 'en',
): Promise<{ asset: ContentAsset; bytes: Uint8Array }> {
  const bytes = new TextEncoder().encode(text);
  const name = `ov-dictionary-search-${locale}-${version}`;
  const url = `/content/dictionaries/${name}.json`;
  files.set(url, bytes);
  const asset: ContentAsset = {
    name,
    version,
    locale,
    embedded: false,
    url,
    bytes: bytes.byteLength,
    sha256: await sha256Hex(bytes),
    format: 'dictionary-search-json',
  };
  return { asset, bytes };
}

function loader(cache: DownloadCache | null, pageUrl = `${origin}/index.html`) {
  return createAssetLoader({ pageUrl, openCache: async () => cache, fetch });
}

describe('loadContentAsset', () => {
  it('downloads, verifies and caches a file, then serves it from the cache', async () => {
    const { asset, bytes } = await publish('1111111111111111', '[["a"]]');
    const cache = memoryCache();
    const load = loader(cache);
    expect(await load(asset)).toEqual(bytes);
    expect([...cache.entries.keys()]).toEqual([`${origin}${asset.url}`]);
    expect(await load(asset)).toEqual(bytes);
    expect(hits).toEqual([asset.url]);
  });

  it.each([
    ['digest', (asset: ContentAsset) => ({ ...asset, sha256: '0'.repeat(64) })],
    ['size', (asset: ContentAsset) => ({ ...asset, bytes: asset.bytes + 1 })],
  ])('rejects a %s mismatch and leaves nothing cached', async (_, alter) => {
    const { asset } = await publish('1111111111111111', '[["a"]]');
    const cache = memoryCache();
    await expect(loader(cache)(alter(asset))).rejects.toThrow('Content download failed its integrity check');
    expect(cache.entries.size).toBe(0);
  });

  it('removes a corrupt cached copy', async () => {
    const { asset } = await publish('1111111111111111', '[["a"]]');
    const cache = memoryCache();
    cache.entries.set(`${origin}${asset.url}`, new TextEncoder().encode('[["b"]]'));
    await expect(loader(cache)(asset)).rejects.toThrow('Content download failed its integrity check');
    expect(cache.entries.size).toBe(0);
    expect(hits).toEqual([]);
  });

  it('fails with the HTTP status of an unsuccessful response', async () => {
    const { asset } = await publish('1111111111111111', '[]');
    files.clear();
    await expect(loader(memoryCache())(asset)).rejects.toThrow('Content download failed (404)');
  });

  it('keeps only the newest version of a file in the cache', async () => {
    const cache = memoryCache();
    const load = loader(cache);
    const old = await publish('1111111111111111', '[["old"]]');
    const french = await publish('1111111111111111', '[["fr"]]', 'fr');
    await load(old.asset);
    await load(french.asset);
    const fresh = await publish('2222222222222222', '[["new"]]');
    await load(fresh.asset);
    expect([...cache.entries.keys()].sort()).toEqual([`${origin}${fresh.asset.url}`, `${origin}${french.asset.url}`].sort());
  });

  it('works without any cache', async () => {
    const { asset, bytes } = await publish('1111111111111111', '[["a"]]');
    const load = loader(null);
    expect(await load(asset)).toEqual(bytes);
    expect(await load(asset)).toEqual(bytes);
    expect(hits).toHaveLength(2);
  });
});

describe('contentAddress', () => {
  const asset = (url: string) => ({ url }) as ContentAsset;
  const desktop = 'orvana://localhost/index.html';
  const web = 'https://app.orvana.example/';

  it.each([
    [desktop, '/assets/databases/a.db', 'orvana://localhost/assets/databases/a.db'],
    [desktop, '/content/dictionaries/a.json', 'https://app.orvana.example/content/dictionaries/a.json'],
    ['https://web.example/learn', '/content/dictionaries/a.json', 'https://web.example/content/dictionaries/a.json'],
  ])('from %s, %s is fetched from %s', (page, url, expected) => {
    expect(contentAddress(asset(url), page, web)).toBe(expected);
  });

  it('resolves against the page when no web application is configured', () => {
    expect(contentAddress(asset('/content/dictionaries/a.json'), desktop)).toBe('orvana://localhost/content/dictionaries/a.json');
  });

  it('never uses the cache for embedded files', async () => {
    const cache = memoryCache();
    const bytes = new TextEncoder().encode('db');
    const embedded = { url: '/assets/databases/a.db', version: 'v', bytes: 2, sha256: await sha256Hex(bytes) } as ContentAsset;
    const fetched: string[] = [];
    // The custom scheme exists only inside the host, so its fetch is simulated here.
    const load = createAssetLoader({
      pageUrl: desktop,
      openCache: async () => cache,
      fetch: async (input) => {
        fetched.push(String(input));
        return new Response(bytes);
      },
    });
    expect(await load(embedded)).toEqual(bytes);
    expect(fetched).toEqual(['orvana://localhost/assets/databases/a.db']);
    expect(cache.entries.size).toBe(0);
  });
});
