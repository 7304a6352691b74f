import { derivePluralForms, mergePluralForms } from './plurals';
import { ENGLISH_TABLE as ENGLISH, resolveLanguage, type LanguageRecord, type PluralForms, type StringTable } from './registry';

/** English core and onboarding strings, built in. */
export const ENGLISH_STRINGS: StringTable = { ...ENGLISH.core, ...ENGLISH.onboarding };
export const ENGLISH_PLURAL_FORMS: PluralForms = mergePluralForms(derivePluralForms(ENGLISH_STRINGS), ENGLISH.plurals ?? null);

export interface StringsLoader {
  /** The merged table {English core, English onboarding, the language's core, its onboarding}. */
  loadStrings(code: string): Promise<StringTable>;
  /** The language's plural forms: derived from its strings, replaced by written-out forms. */
  loadPluralForms(code: string, strings: StringTable): Promise<PluralForms>;
  /** A table already in the cache, for switching without waiting. */
  cachedStrings(code: string): StringTable | undefined;
  cachedPluralForms(code: string): PluralForms | undefined;
}

/**
 * Loads and caches tables per language. A failed load is not cached, so asking again retries.
 */
export function createStringsLoader(resolve: (code: string) => LanguageRecord = resolveLanguage): StringsLoader {
  const strings = new Map<string, StringTable>([['en', ENGLISH_STRINGS]]);
  const plurals = new Map<string, PluralForms>([['en', ENGLISH_PLURAL_FORMS]]);

  return {
    async loadStrings(code) {
      const cached = strings.get(code);
      if (cached) return cached;
      const language = resolve(code);
      const [core, onboarding] = await Promise.all([language.loadCoreStrings(), language.loadOnboardingStrings()]);
      const table = { ...ENGLISH_STRINGS, ...core, ...onboarding };
      strings.set(code, table);
      return table;
    },
    async loadPluralForms(code, table) {
      const cached = plurals.get(code);
      if (cached) return cached;
      const language = resolve(code);
      const explicit = language.loadPluralForms ? await language.loadPluralForms() : null;
      const forms = mergePluralForms(derivePluralForms(table), explicit);
      plurals.set(code, forms);
      return forms;
    },
    cachedStrings: (code) => strings.get(code),
    cachedPluralForms: (code) => plurals.get(code),
  };
}
