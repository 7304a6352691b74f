// The application's catalog service: the built-in summary, the course databases through the
// content layer, and the locale of the selected interface language.
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { startLanguageService } from '../base/i18n/strings';
import { queryContent } from '../content';
import { catalogService, setCatalogService } from './catalogHooks';
import { createCatalogService, type CatalogService } from './catalogService';
import { createLessonReader } from './lessonReader';

/** Starts the catalog once; it follows the content language of the selected interface language. */
export function startCatalogService(): CatalogService {
  const running = catalogService();
  if (running) return running;
  const language = startLanguageService();
  const contentLanguage = () => language.getState().selectedLanguage.contentLanguageCode;
  const service = createCatalogService({
    reader: createLessonReader(queryContent),
    summary: CATALOG_SUMMARY,
    languageCode: contentLanguage(),
  });
  language.subscribe(() => service.setLanguage(contentLanguage()));
  setCatalogService(service);
  return service;
}
