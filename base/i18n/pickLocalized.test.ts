import { describe, expect, it } from 'vitest';
import { pickLocalizedValue } from './pickLocalized';
import { isSupportedLanguage, languageFallbackChain, resolveLanguage } from './registry';

describe('registry lookups', () => {
  it('knows exactly the thirteen codes and resolves anything else to English', () => {
    expect(isSupportedLanguage('pt-BR')).toBe(true);
    for (const code of ['pt', 'EN', '', null, 42]) {
      expect(isSupportedLanguage(code)).toBe(false);
      expect(resolveLanguage(code).code).toBe('en');
    }
  });

  it('builds the fallback chain from the resolved code, its content language and English', () => {
    expect(languageFallbackChain('zh-TW')).toEqual(['zh-TW', 'en']);
    expect(languageFallbackChain('en')).toEqual(['en']);
    expect(languageFallbackChain('xx')).toEqual(['en']);
  });
});

describe('pickLocalizedValue', () => {
  it.each([
    ['zh-TW from a map with only en and fr', { en: 'Hello', fr: 'Bonjour' }, 'zh-TW', 'Hello'],
    ['the language itself first', { en: 'Hello', fr: 'Bonjour' }, 'fr', 'Bonjour'],
    ['blank entries are skipped', { fr: '  ', en: 'Hello' }, 'fr', 'Hello'],
    ['any non-blank text when the chain has none', { ja: '', de: 'Hallo', ko: '안녕' }, 'fr', 'Hallo'],
    ['non-text entries are skipped', { fr: 3, it: 'Ciao' }, 'fr', 'Ciao'],
    ['the default when nothing fits', { fr: '', en: ' ' }, 'fr', 'fallback'],
  ])('%s', (_name, map, code, expected) => {
    expect(pickLocalizedValue(map, code, 'fallback')).toBe(expected);
  });

  it('gives the default for a missing map', () => {
    expect(pickLocalizedValue(undefined, 'en', 'x')).toBe('x');
    expect(pickLocalizedValue(null, 'en')).toBe('');
  });
});
