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

/**
 * The first present entry (of any type) along the chain; otherwise any present entry; otherwise
 * an error naming the code.
 */
export function pickLocalizedValueStrict<T>(map: Readonly<Record<string, T>>, code: string): T {
  for (const candidate of languageFallbackChain(code)) {
    if (Object.hasOwn(map, candidate) && map[candidate] !== undefined) return map[candidate]!;
  }
  const present = Object.values(map).find((value) => value !== undefined);
  if (present !== undefined) return present;
  throw new Error(`No localized value is available for app language "${code}".`);
}
