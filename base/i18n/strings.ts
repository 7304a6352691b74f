// How screens reach the interface language: the service under LANGUAGE and the hooks over it.
import { serviceKey } from '../services/registry';
import { useService } from '../services/ServicesProvider';
import { useStore } from '../services/useStore';
import { stringsView, type LanguageService, type Strings } from './languageService';

export type { Strings } from './languageService';

export const LANGUAGE = serviceKey<LanguageService>('language');

/** The interface strings of the selected language. */
export function useStrings(): Strings {
  return stringsView(useStore(useService(LANGUAGE)));
}

/** The selected language and the way to change it. */
export function useLanguage() {
  const language = useService(LANGUAGE);
  return { selectedLanguage: useStore(language).selectedLanguage, setSelectedLanguage: language.setSelectedLanguage };
}
