import type { ContentAsset, ContentLocale, ContentManifest } from '@generated/contentManifest';

export type { ContentAsset, ContentLocale, ContentManifest };

/** The manifest groups that hold databases. */
export type ContentGroup = 'curriculum' | 'dictionary' | 'dictionarySearch';

/** The locale's own key when the course has an edition in it, otherwise English. */
export function resolveContentLocale(manifest: ContentManifest, locale: string): ContentLocale {
  return Object.hasOwn(manifest.curriculum, locale) ? (locale as ContentLocale) : 'en';
}

export function contentAssetFor(manifest: ContentManifest, group: ContentGroup, locale: string): ContentAsset {
  const resolved = resolveContentLocale(manifest, locale);
  const asset = manifest[group][resolved];
  if (!asset) throw new Error(`No ${group} content file for ${resolved}`);
  return asset;
}
