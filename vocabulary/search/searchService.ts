// The app's global search: the course's words and lessons, the settings the frame can open, and
// the dictionary in the background. Later sources (saved words, stories, culture, speeches) join
// the list here.
import type { LanguageService } from '../../base/i18n/languageService';
import type { CatalogService } from '../../course/catalogService';
import type { Dictionary } from '../dictionary';
import { createGlobalSearch, type GlobalSearch } from './globalSearch';
import { courseWordsSource, lessonsSource } from './sources/courseSources';
import { dictionarySource } from './sources/dictionarySource';
import { settingsSource, type SettingActions } from './sources/settingsSource';

export interface SearchServiceOptions {
  catalog: CatalogService;
  language: LanguageService;
  dictionary: Dictionary;
  settings: SettingActions;
}

export function createSearchService({ catalog, language, dictionary, settings }: SearchServiceOptions): GlobalSearch {
  return createGlobalSearch({
    sources: [courseWordsSource(catalog), lessonsSource(catalog), settingsSource(language.strings, settings)],
    late: dictionarySource(dictionary, () => language.getState().selectedLanguage.code),
    settings,
  });
}
