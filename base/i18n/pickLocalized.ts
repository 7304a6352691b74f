import { languageFallbackChain } from './registry';

export type LocalizedText = Readonly<Record<string, unknown>>;

const isNonBlankString = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

/**
 * The first non-blank text along the code's fallback chain; otherwise the first non-blank text
 * in the map; otherwise the default.
 */
export function pickLocalizedValue(map: LocalizedText | null | undefined, code: string, fallback = ''): string {
  if (!map) return fallback;
  for (const candidate of languageFallbackChain(code)) {
    const value = map[candidate];
    if (isNonBlankString(value)) return value;
  }
  return Object.values(map).find(isNonBlankString) ?? fallback;
}
