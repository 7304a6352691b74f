import type { FileStorage, StoredFileMetadata, UploadMetadata } from '../contract';
import { CloudError } from '../errors';
import { downloadUrl, storagePathFromUrl } from '../storagePaths';
import { inTransaction, requestResult, STORES } from './database';

/** Local download addresses: the storage service's form on a host that never resolves, so nothing leaves the computer. */
export const LOCAL_STORAGE_ORIGIN = 'https://storage.orvana.invalid';
export const LOCAL_BUCKET = 'local';
const LOCAL_PREFIX = `${LOCAL_STORAGE_ORIGIN}/v0/b/${LOCAL_BUCKET}/o/`;

export interface StoredFile {
  readonly path: string;
  readonly bytes: ArrayBuffer;
  readonly contentType: string | null;
  readonly cacheControl: string | null;
  readonly customMetadata: Readonly<Record<string, string>>;
  readonly timeCreated: number;
  readonly updated: number;
}

/** Files kept as blobs in the local database. */
export class LocalFileStorage implements FileStorage {
  /** Object URLs handed out for display, per path; revoked when the file changes or goes. */
  private readonly objectUrls = new Map<string, { updated: number; url: string }>();

  constructor(private readonly db: IDBDatabase) {}

  async upload(path: string, data: Blob | ArrayBuffer | Uint8Array, metadata: UploadMetadata = {}): Promise<StoredFileMetadata> {
    checkPath(path);
    const bytes = await toArrayBuffer(data);
    const contentType = metadata.contentType ?? (data instanceof Blob && data.type ? data.type : null);
    const now = Date.now();
    const file = await inTransaction(this.db, [STORES.files], 'readwrite', async (transaction) => {
      const files = transaction.objectStore(STORES.files);
      const existing = (await requestResult(files.get(path))) as StoredFile | undefined;
      const stored: StoredFile = {
        path,
        bytes,
        contentType,
        cacheControl: metadata.cacheControl ?? null,
        customMetadata: { ...(metadata.customMetadata ?? {}) },
        timeCreated: existing?.timeCreated ?? now,
        updated: now,
      };
      files.put(stored);
      return stored;
    });
    this.forget(path);
    return metadataOf(file);
  }

  async getDownloadUrl(path: string): Promise<string> {
    await this.find(path);
    return downloadUrl(LOCAL_STORAGE_ORIGIN, LOCAL_BUCKET, path);
  }

  async getBytes(path: string): Promise<ArrayBuffer> {
    return (await this.find(path)).bytes;
  }

  async getMetadata(path: string): Promise<StoredFileMetadata> {
    return metadataOf(await this.find(path));
  }

  async delete(path: string): Promise<void> {
    checkPath(path);
    await inTransaction(this.db, [STORES.files], 'readwrite', async (transaction) => {
      const files = transaction.objectStore(STORES.files);
      if ((await requestResult(files.count(path))) === 0) throw notFound(path);
      files.delete(path);
    });
    this.forget(path);
  }

  async displayUrl(address: string): Promise<string> {
    if (!address.startsWith(LOCAL_PREFIX)) return address;
    const path = storagePathFromUrl(address);
    if (path === null) throw new CloudError('storage/invalid-url', `Not a stored file address: ${address}`);
    const file = await this.find(path);
    const cached = this.objectUrls.get(path);
    if (cached?.updated === file.updated) return cached.url;
    this.forget(path);
    const url = URL.createObjectURL(new Blob([file.bytes], file.contentType ? { type: file.contentType } : {}));
    this.objectUrls.set(path, { updated: file.updated, url });
    return url;
  }

  /** @internal After the account deletion removed files directly. */
  forget(path: string): void {
    const cached = this.objectUrls.get(path);
    if (cached) URL.revokeObjectURL(cached.url);
    this.objectUrls.delete(path);
  }

  close(): void {
    for (const path of [...this.objectUrls.keys()]) this.forget(path);
  }

  private async find(path: string): Promise<StoredFile> {
    checkPath(path);
    const file = await inTransaction(this.db, [STORES.files], 'readonly', (transaction) =>
      requestResult(transaction.objectStore(STORES.files).get(path) as IDBRequest<StoredFile | undefined>),
    );
    if (!file) throw notFound(path);
    return file;
  }
}

function checkPath(path: string): void {
  if (typeof path !== 'string' || path === '' || path.split('/').some((part) => part === '' || part === '.' || part === '..')) {
    throw new CloudError('storage/invalid-argument', `Invalid storage path "${String(path)}".`);
  }
}

function notFound(path: string): CloudError {
  return new CloudError('storage/object-not-found', `No file is stored at ${path}.`);
}

async function toArrayBuffer(data: Blob | ArrayBuffer | Uint8Array): Promise<ArrayBuffer> {
  if (data instanceof Blob) return data.arrayBuffer();
  if (data instanceof ArrayBuffer) return data.slice(0);
  return data.slice().buffer as ArrayBuffer;
}

function metadataOf(file: StoredFile): StoredFileMetadata {
  return {
    fullPath: file.path,
    name: file.path.slice(file.path.lastIndexOf('/') + 1),
    size: file.bytes.byteLength,
    contentType: file.contentType,
    cacheControl: file.cacheControl,
    customMetadata: file.customMetadata,
    timeCreated: new Date(file.timeCreated).toISOString(),
    updated: new Date(file.updated).toISOString(),
  };
}
