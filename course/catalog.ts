// The page's catalog: the built-in summary and the course databases through the content layer,
// in the content language of the selected interface language.
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import type { LanguageService } from '../base/i18n/languageService';
import type { ContentClient } from '../content';
import { createCatalogService, type CatalogService } from './catalogService';
import { createLessonReader } from './lessonReader';

/** A catalog that follows the interface language's content language from now on. */
export function createPageCatalog(language: LanguageService, content: ContentClient): CatalogService {
  const contentLanguage = () => language.getState().selectedLanguage.contentLanguageCode;
  const catalog = createCatalogService({ reader: createLessonReader(content.query), summary: CATALOG_SUMMARY, languageCode: contentLanguage() });
  language.subscribe(() => catalog.setLanguage(contentLanguage()));
  return catalog;
}
