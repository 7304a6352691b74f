import { describe, expect, it } from 'vitest';
import { createSettingsStore, memoryArea } from '../settings/settingsStore';
import { initialLanguageCode, storeLanguageCode } from './selection';

function storeWith(values: Record<string, string>) {
  const area = memoryArea();
  for (const [key, value] of Object.entries(values)) area.setItem(key, value);
  return { area, store: createSettingsStore([() => area]) };
}

describe('initial language', () => {
  it.each([
    ['nothing stored', {}, 'en'],
    ['the current key', { 'orvana-language-code': 'ko-KR', 'orvana-landing-lang': 'fr' }, 'ko-KR'],
    ['an unsupported "pt" is skipped for the landing key', { 'orvana-language-code': 'pt', 'orvana-landing-lang': 'it-IT' }, 'it-IT'],
    ['an unsupported "pt" alone gives English', { 'orvana-language-code': 'pt' }, 'en'],
    ['the older JSON record', { 'orvana-language-preference': '{"code":"vi-VN"}' }, 'vi-VN'],
    ['a broken older record', { 'orvana-language-preference': '{"code":' }, 'en'],
    ['an older record that is not an object', { 'orvana-language-preference': '"de-DE"' }, 'en'],
  ])('%s', (_name, values, expected) => {
    expect(initialLanguageCode(storeWith(values).store)).toBe(expected);
  });

  it('stores the choice under both keys', () => {
    const { area, store } = storeWith({});
    storeLanguageCode(store, 'zh-TW');
    expect(area.getItem('orvana-language-code')).toBe('zh-TW');
    expect(area.getItem('orvana-landing-lang')).toBe('zh-TW');
  });
});
