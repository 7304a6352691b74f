import { SETTINGS_KEYS } from '../settings/keys';
import type { SettingsStore } from '../settings/settingsStore';
import { DEFAULT_LANGUAGE_CODE, isSupportedLanguage } from './registry';

/**
 * The stored interface language: the current key, then the landing page's key, then the older
 * JSON record; the first supported code wins, else English.
 */
export function initialLanguageCode(store: SettingsStore): string {
  const older = store.getJson<{ code?: unknown }>(SETTINGS_KEYS.LANGUAGE_PREFERENCE);
  const candidates: unknown[] = [
    store.getRaw(SETTINGS_KEYS.LANGUAGE_CODE),
    store.getRaw(SETTINGS_KEYS.LANDING_LANG),
    typeof older === 'object' && older !== null ? older.code : undefined,
  ];
  return candidates.find(isSupportedLanguage) ?? DEFAULT_LANGUAGE_CODE;
}

export function storeLanguageCode(store: SettingsStore, code: string): void {
  store.setRaw(SETTINGS_KEYS.LANGUAGE_CODE, code);
  store.setRaw(SETTINGS_KEYS.LANDING_LANG, code);
}
