// Deep Explain results kept on this device, so a card explained once opens at once next time.
// At most 200 entries, oldest dropped first; a full storage drops more and tries once again.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { DeepExplainResult } from './deepExplainPrompts';

export const CACHE_VERSION = '2026-03-24-v3';
export const CACHE_LIMIT = 200;

export interface DeepExplainCache {
  get(key: string): DeepExplainResult | undefined;
  put(key: string, result: DeepExplainResult): void;
}

const isResult = (value: unknown): value is DeepExplainResult =>
  typeof value === 'object' &&
  value !== null &&
  ((value as DeepExplainResult).mode === 'word' || (value as DeepExplainResult).mode === 'sentence') &&
  typeof (value as DeepExplainResult).deepDive === 'string';

/** The key of a card's explanation: locale, Thai, romanization and meaning, trimmed. */
export function cacheKey(locale: string, thai: string, romanization: string, translation: string): string {
  return [locale, thai.trim(), romanization.trim(), translation.trim()].join('::');
}

export function createDeepExplainCache(settings: SettingsStore, log: Pick<Console, 'warn'> = console): DeepExplainCache {
  const entries = new Map<string, DeepExplainResult>();
  if (settings.getRaw(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE_VERSION) !== CACHE_VERSION) {
    settings.remove(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE);
    settings.setRaw(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE_VERSION, CACHE_VERSION);
  } else {
    const stored = settings.getJson<Record<string, unknown>>(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE);
    for (const [key, value] of Object.entries(stored ?? {})) if (isResult(value)) entries.set(key, value);
  }

  const dropOldest = (count: number) => {
    for (const key of [...entries.keys()].slice(0, Math.max(0, count))) entries.delete(key);
  };
  const persist = () => settings.setJson(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE, Object.fromEntries(entries));

  return {
    get: (key) => entries.get(key),
    put(key, result) {
      entries.delete(key);
      entries.set(key, result);
      dropOldest(entries.size - CACHE_LIMIT);
      if (persist()) return;
      dropOldest(Math.max(1, Math.ceil(entries.size / 4)));
      if (!persist()) log.warn('Deep Explain cache not saved: the device storage is full.');
    },
  };
}
