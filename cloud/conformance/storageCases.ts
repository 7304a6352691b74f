import { storagePathFromUrl } from '../storagePaths';
import { check, equal, rejects } from './assert';
import type { ConformanceCase } from './types';

/** The smallest valid PNG: one transparent pixel. */
export const ONE_PIXEL_PNG = Uint8Array.from(
  atob('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=='),
  (c) => c.charCodeAt(0),
);

export const storageCases: ConformanceCase[] = [
  {
    name: 'storage: upload, read back, address, delete',
    async run({ services: { storage }, collection: named }) {
      const path = `${named('files').id}/u1/avatar ก.png`;
      const uploaded = await storage.upload(path, new Blob([ONE_PIXEL_PNG], { type: 'image/png' }), {
        contentType: 'image/png',
        cacheControl: 'public,max-age=31536000,immutable',
      });
      equal([uploaded.fullPath, uploaded.size, uploaded.contentType], [path, ONE_PIXEL_PNG.length, 'image/png'], 'upload metadata');
      equal(new Uint8Array(await storage.getBytes(path)), ONE_PIXEL_PNG, 'the bytes read back');
      const metadata = await storage.getMetadata(path);
      equal([metadata.name, metadata.cacheControl], ['avatar ก.png', 'public,max-age=31536000,immutable'], 'stored metadata');
      const url = await storage.getDownloadUrl(path);
      check(/\/o\/[^/?]+\?alt=media/.test(url), `the address ${url} has the storage service's form`);
      equal(storagePathFromUrl(url), path, 'the path reads back from the address');
      equal(await storage.getDownloadUrl(path), url, 'the address is stable');
      check(typeof (await storage.displayUrl(url)) === 'string', 'the address resolves for display');
      await storage.delete(path);
      await rejects(storage.getBytes(path), 'storage/object-not-found', 'reading a deleted file');
      await rejects(storage.delete(path), 'storage/object-not-found', 'deleting it again');
    },
  },
];
