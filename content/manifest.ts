import type { ContentAsset, ContentLocale, ContentManifest } from '@generated/contentManifest';

export type { ContentAsset, ContentLocale, ContentManifest };

/** The manifest groups that hold databases. */
export type ContentGroup = 'curriculum' | 'dictionary' | 'dictionarySearch';

/** The locale's own key when the course has an edition in it, otherwise English. */
export function resolveContentLocale(manifest: ContentManifest, locale: string): ContentLocale {
  return Object.hasOwn(manifest.curriculum, locale) ? (locale as ContentLocale) : 'en';
}

// The dictionary has editions in fewer locales than the course; the others read the English one.
function editionIn<T>(files: Readonly<Partial<Record<ContentLocale, T>>>, locale: ContentLocale): T | undefined {
  return files[locale] ?? files.en;
}

export function contentAssetFor(manifest: ContentManifest, group: ContentGroup, locale: string): ContentAsset {
  const resolved = resolveContentLocale(manifest, locale);
  const asset = editionIn(manifest[group], resolved);
  if (!asset) throw new Error(`No ${group} content file for ${resolved}`);
  return asset;
}

/** The detail bucket that holds a dictionary entry, picked by the digit after "th-" in its id. */
export function dictionaryDetailsAssetFor(manifest: ContentManifest, locale: string, entryId: string): ContentAsset | undefined {
  const buckets = editionIn(manifest.dictionaryDetails, resolveContentLocale(manifest, locale));
  const digit = entryId.charAt(3);
  return buckets && Object.hasOwn(buckets, digit) ? buckets[digit] : undefined;
}
