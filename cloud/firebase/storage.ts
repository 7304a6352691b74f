import * as fst from 'firebase/storage';
import type { FileStorage, StoredFileMetadata, UploadMetadata } from '../contract';

/** Files on Cloud Storage, through the SDK unchanged. */
export class FirebaseFileStorage implements FileStorage {
  constructor(private readonly storage: fst.FirebaseStorage) {}

  async upload(path: string, data: Blob | ArrayBuffer | Uint8Array, metadata: UploadMetadata = {}): Promise<StoredFileMetadata> {
    const result = await fst.uploadBytes(fst.ref(this.storage, path), data, {
      ...(metadata.contentType ? { contentType: metadata.contentType } : {}),
      ...(metadata.cacheControl ? { cacheControl: metadata.cacheControl } : {}),
      ...(metadata.customMetadata ? { customMetadata: { ...metadata.customMetadata } } : {}),
    });
    return metadataOf(result.metadata);
  }

  getDownloadUrl(path: string): Promise<string> {
    return fst.getDownloadURL(fst.ref(this.storage, path));
  }

  getBytes(path: string): Promise<ArrayBuffer> {
    return fst.getBytes(fst.ref(this.storage, path));
  }

  async getMetadata(path: string): Promise<StoredFileMetadata> {
    return metadataOf(await fst.getMetadata(fst.ref(this.storage, path)));
  }

  delete(path: string): Promise<void> {
    return fst.deleteObject(fst.ref(this.storage, path));
  }

  /** Download addresses of the real service display as they are. */
  async displayUrl(downloadUrl: string): Promise<string> {
    return downloadUrl;
  }
}

function metadataOf(metadata: fst.FullMetadata): StoredFileMetadata {
  return {
    fullPath: metadata.fullPath,
    name: metadata.name,
    size: metadata.size,
    contentType: metadata.contentType ?? null,
    cacheControl: metadata.cacheControl ?? null,
    customMetadata: { ...(metadata.customMetadata ?? {}) },
    timeCreated: metadata.timeCreated,
    updated: metadata.updated,
  };
}
