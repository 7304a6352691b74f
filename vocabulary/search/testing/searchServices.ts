// Services for the search's component tests: English strings, the real English course and the
// real dictionary (through the content engine on SQLite WASM), and the search over them, with the
// frame's settings stood in by recorded actions and the learner's saved words held in a store.
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { vi } from 'vitest';
import { LANGUAGE } from '../../../base/i18n/strings';
import { createStore } from '../../../base/services/store';
import { CATALOG, createCatalogService } from '../../../course/catalogService';
import { createLessonReader } from '../../../course/lessonReader';
import { testServices } from '../../../utils/testing/testServices';
import { DICTIONARY } from '../../dictionary';
import { builtDictionary, type BuiltDictionary } from '../../dictionary/testing/builtDictionary';
import { GLOBAL_SEARCH } from '../globalSearch';
import { createSearchService } from '../searchService';
import type { CustomWord } from '../../personal';

export function searchServices() {
  const built: BuiltDictionary = builtDictionary();
  const services = testServices();
  const catalog = services.provide(CATALOG, createCatalogService({ reader: createLessonReader(built.content.client.query), summary: CATALOG_SUMMARY, languageCode: 'en' }));
  const dictionary = services.provide(DICTIONARY, built.dictionary);
  const settings = { 'theme-customizer': vi.fn(), 'edit-profile': vi.fn() };
  // The learner's saved words, as the Cloud Dictionary would hold them; tests put words in.
  const savedWords = createStore<{ words: readonly CustomWord[] }>({ words: [] });
  const search = services.provide(GLOBAL_SEARCH, createSearchService({ catalog, dictionary, language: services.get(LANGUAGE), savedWords, settings }));
  return { services, built, catalog, search, settings, savedWords };
}
