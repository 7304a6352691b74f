// The app's global search: the course's words and lessons, the learner's saved words, the settings
// the frame can open, and the dictionary in the background. Later sources (stories, culture,
// speeches) join the list here.
import type { LanguageService } from '../../base/i18n/languageService';
import type { CatalogService } from '../../course/catalogService';
import type { Dictionary } from '../dictionary';
import { createGlobalSearch, type GlobalSearch } from './globalSearch';
import { courseWordsSource, lessonsSource } from './sources/courseSources';
import { dictionarySource } from './sources/dictionarySource';
import { savedWordsSource, type SavedWords } from './sources/savedWordsSource';
import { settingsSource, type SettingActions } from './sources/settingsSource';

export interface SearchServiceOptions {
  catalog: CatalogService;
  language: LanguageService;
  dictionary: Dictionary;
  /** The learner's saved words, as they stand at each keystroke. */
  savedWords: SavedWords;
  settings: SettingActions;
}

export function createSearchService({ catalog, language, dictionary, savedWords, settings }: SearchServiceOptions): GlobalSearch {
  return createGlobalSearch({
    sources: [courseWordsSource(catalog), savedWordsSource(savedWords), lessonsSource(catalog), settingsSource(language.strings, settings)],
    late: dictionarySource(dictionary, () => language.getState().selectedLanguage.code),
    settings,
  });
}
