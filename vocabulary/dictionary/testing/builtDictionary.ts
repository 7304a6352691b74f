// The dictionary over the files the content builder wrote (build/content): the real search rows,
// built into the search database by the real content engine on SQLite WASM, and the real buckets.
// The same content also serves the English course database.
import { readFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { CONTENT_MANIFEST, type ContentAsset } from '../../../content';
import { memoryContent, type MemoryContent } from '../../../content/testing/memoryContent';
import { createDictionary, type Dictionary } from '../dictionaryService';

export interface BuiltDictionary {
  dictionary: Dictionary;
  content: MemoryContent;
  /** The detail buckets loaded so far, by asset name, in order. */
  bucketLoads: string[];
}

/** `built` is where the builder wrote the files; benchmarks, which run outside the test runner, name it. */
export function builtDictionary(built = resolve(__dirname, '../../../build/content')): BuiltDictionary {
  const assets = [
    CONTENT_MANIFEST.curriculum.en,
    ...Object.values(CONTENT_MANIFEST.dictionarySearch),
    ...Object.values(CONTENT_MANIFEST.dictionaryDetails).flatMap((buckets) => Object.values(buckets ?? {})),
  ];
  if (assets.length === 0) throw new Error('The build has no dictionary: run make first');
  const files = new Map(assets.map((asset) => [asset.name, new Uint8Array(readFileSync(join(built, basename(asset.url))))]));
  const content = memoryContent(CONTENT_MANIFEST, files);
  const bucketLoads: string[] = [];
  const loadAsset = async (asset: ContentAsset) => {
    bucketLoads.push(asset.name);
    return files.get(asset.name)!;
  };
  return { dictionary: createDictionary({ content: content.client, manifest: CONTENT_MANIFEST, loadAsset }), content, bucketLoads };
}
