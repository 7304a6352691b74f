// Entry records from the sixteen detail buckets: each bucket is loaded and parsed once, and the
// three used most recently stay in memory.
import type { ContentAsset } from '../../content';
import type { DictionaryEntry } from './entryTypes';

export const KEPT_BUCKETS = 3;

type Bucket = ReadonlyMap<string, DictionaryEntry>;

function parseBucket(bytes: Uint8Array, name: string): Bucket {
  const records: unknown = JSON.parse(new TextDecoder().decode(bytes));
  if (!Array.isArray(records)) throw new Error(`Dictionary details ${name} are not a JSON array`);
  const entries = new Map<string, DictionaryEntry>();
  for (const record of records as DictionaryEntry[]) {
    if (typeof record?.id === 'string') entries.set(record.id, record);
  }
  return entries;
}

export interface DetailBuckets {
  /** The entry with this id in the bucket, or null when the bucket does not hold it. */
  entry(bucket: ContentAsset, id: string): Promise<DictionaryEntry | null>;
}

/** Buckets loaded through `loadAsset`; a failed load is forgotten, so the next call tries again. */
export function createDetailBuckets(loadAsset: (asset: ContentAsset) => Promise<Uint8Array>): DetailBuckets {
  const kept = new Map<string, Promise<Bucket>>(); // least recently used first

  function bucket(asset: ContentAsset): Promise<Bucket> {
    let loading = kept.get(asset.name);
    if (loading) {
      kept.delete(asset.name);
    } else {
      loading = loadAsset(asset).then((bytes) => parseBucket(bytes, asset.name));
      loading.catch(() => {
        if (kept.get(asset.name) === loading) kept.delete(asset.name);
      });
    }
    kept.set(asset.name, loading);
    if (kept.size > KEPT_BUCKETS) kept.delete(kept.keys().next().value!);
    return loading;
  }

  return {
    async entry(asset, id) {
      return (await bucket(asset)).get(id) ?? null;
    },
  };
}
