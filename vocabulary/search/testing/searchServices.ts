// Services for the search's component tests: English strings, the real English course and the
// real dictionary (through the content engine on SQLite WASM), and the search over them, with the
// frame's settings stood in by recorded actions.
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { vi } from 'vitest';
import { LANGUAGE } from '../../../base/i18n/strings';
import { CATALOG, createCatalogService } from '../../../course/catalogService';
import { createLessonReader } from '../../../course/lessonReader';
import { testServices } from '../../../utils/testing/testServices';
import { DICTIONARY } from '../../dictionary';
import { builtDictionary, type BuiltDictionary } from '../../dictionary/testing/builtDictionary';
import { GLOBAL_SEARCH } from '../globalSearch';
import { createSearchService } from '../searchService';

export function searchServices() {
  const built: BuiltDictionary = builtDictionary();
  const services = testServices();
  const catalog = services.provide(CATALOG, createCatalogService({ reader: createLessonReader(built.content.client.query), summary: CATALOG_SUMMARY, languageCode: 'en' }));
  const dictionary = services.provide(DICTIONARY, built.dictionary);
  const settings = { 'theme-customizer': vi.fn(), 'edit-profile': vi.fn() };
  const search = services.provide(GLOBAL_SEARCH, createSearchService({ catalog, dictionary, language: services.get(LANGUAGE), settings }));
  return { services, built, catalog, search, settings };
}
