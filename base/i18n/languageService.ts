import { createStore, type Store } from '../services/store';
import type { SettingsStore } from '../settings/settingsStore';
import { applyDocumentLanguage } from './documentLanguage';
import { translatePlural as pluralText } from './plurals';
import { resolveLanguage, type LanguageRecord, type PluralForms, type StringTable } from './registry';
import { initialLanguageCode, storeLanguageCode } from './selection';
import { createStringsLoader, ENGLISH_PLURAL_FORMS, ENGLISH_STRINGS, type StringsLoader } from './stringsLoader';
import { fillPlaceholders, type TranslationValues } from './translate';

export interface LanguageState {
  selectedLanguage: LanguageRecord;
  /** The code whose table is in use; differs from the selection while loading or after a failure. */
  loadedCode: string;
  strings: StringTable;
  pluralForms: PluralForms;
}

/** What screens read: the table and the ways to fill its texts. */
export interface Strings {
  strings: StringTable;
  /** Shorthand for `translate`. */
  t: (key: string, values?: TranslationValues) => string;
  translate: (key: string, values?: TranslationValues) => string;
  translatePlural: (key: string, count: number, values?: TranslationValues) => string;
  isLoaded: boolean;
  languageCode: string;
}

export interface LanguageService extends Store<LanguageState> {
  setSelectedLanguage(language: LanguageRecord | string): void;
  strings(): Strings;
}

const views = new WeakMap<LanguageState, Strings>();

/** The strings view of a state, made once per state so that React sees a stable value. */
export function stringsView(state: LanguageState): Strings {
  let view = views.get(state);
  if (!view) {
    const translate = (key: string, values?: TranslationValues) => fillPlaceholders(state.strings[key] ?? key, values);
    // Plural rules follow the table in use, which is English while a language loads or after a failure.
    const locale = resolveLanguage(state.loadedCode).intlLocale;
    view = {
      strings: state.strings,
      t: translate,
      translate,
      translatePlural: (key, count, values) => pluralText(state.pluralForms, locale, key, count, values),
      isLoaded: state.loadedCode === state.selectedLanguage.code,
      languageCode: state.selectedLanguage.code,
    };
    views.set(state, view);
  }
  return view;
}

interface Dependencies {
  settings: SettingsStore;
  loader?: StringsLoader;
  doc?: Document;
  log?: Pick<Console, 'error'>;
}

/**
 * The selected interface language and its strings. A change of language applies the document
 * language at once and switches the table when it has loaded; an answer that arrives after a
 * newer selection is dropped, and a failed load leaves English in place.
 */
export function createLanguageService({ settings, loader = createStringsLoader(), doc = document, log = console }: Dependencies): LanguageService {
  const english = resolveLanguage('en');
  const store = createStore<LanguageState>({
    selectedLanguage: english,
    loadedCode: 'en',
    strings: ENGLISH_STRINGS,
    pluralForms: ENGLISH_PLURAL_FORMS,
  });
  let generation = 0;
  const update = (next: Partial<LanguageState>) => {
    const previous = store.getState();
    store.setState({ ...previous, ...next });
    const strings = store.getState().strings;
    if (strings !== previous.strings) doc.title = strings.documentTitle ?? doc.title;
  };

  const select = (language: LanguageRecord) => {
    const current = ++generation;
    applyDocumentLanguage(language.code, doc);
    const strings = loader.cachedStrings(language.code);
    const pluralForms = loader.cachedPluralForms(language.code);
    if (strings && pluralForms) {
      update({ selectedLanguage: language, loadedCode: language.code, strings, pluralForms });
      return;
    }
    update({ selectedLanguage: language });
    (async () => {
      const table = await loader.loadStrings(language.code);
      const forms = await loader.loadPluralForms(language.code, table);
      if (current === generation) update({ loadedCode: language.code, strings: table, pluralForms: forms });
    })().catch((error: unknown) => {
      log.error(`Failed to load interface strings for ${language.code}:`, error);
      if (current === generation) update({ loadedCode: 'en', strings: ENGLISH_STRINGS, pluralForms: ENGLISH_PLURAL_FORMS });
    });
  };

  // The start-up choice is applied but not written back: only the learner's choice is stored.
  select(resolveLanguage(initialLanguageCode(settings)));
  if (store.getState().strings === ENGLISH_STRINGS) doc.title = ENGLISH_STRINGS.documentTitle ?? doc.title;

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    setSelectedLanguage(language) {
      const record = resolveLanguage(typeof language === 'string' ? language : language.code);
      storeLanguageCode(settings, record.code);
      select(record);
    },
    strings: () => stringsView(store.getState()),
  };
}
