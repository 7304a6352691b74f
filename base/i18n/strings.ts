import { useSyncExternalStore } from 'react';
import { settings, type SettingsStore } from '../settings/settingsStore';
import { createLanguageService, stringsView, type LanguageService, type LanguageState, type Strings } from './languageService';
import { resolveLanguage } from './registry';
import { createStringsLoader, ENGLISH_PLURAL_FORMS, ENGLISH_STRINGS } from './stringsLoader';

export type { Strings } from './languageService';

let service: LanguageService | null = null;

/**
 * Starts the application's language service once: restores the stored choice and applies it.
 * A page that must not read or keep the learner's choice (the browser sign-in page) passes its own store.
 */
export function startLanguageService(store: SettingsStore = settings): LanguageService {
  service ??= createLanguageService({ settings: store, loader: createStringsLoader() });
  return service;
}

const ENGLISH_STATE: LanguageState = {
  selectedLanguage: resolveLanguage('en'),
  loadedCode: 'en',
  strings: ENGLISH_STRINGS,
  pluralForms: ENGLISH_PLURAL_FORMS,
};

let warned = false;
const subscribeNowhere = () => () => undefined;

function useLanguageState(): LanguageState {
  return useSyncExternalStore(service?.subscribe ?? subscribeNowhere, () => service?.getState() ?? ENGLISH_STATE);
}

/** The interface strings of the selected language; English, with a warning, before the service starts. */
export function useStrings(): Strings {
  const state = useLanguageState();
  if (!service && !warned) {
    warned = true;
    console.warn('Interface strings were requested before the language service started; using English.');
  }
  return stringsView(state);
}

/** The selected language and the way to change it. */
export function useLanguage() {
  return {
    selectedLanguage: useLanguageState().selectedLanguage,
    setSelectedLanguage: (code: string) => startLanguageService().setSelectedLanguage(code),
  };
}
