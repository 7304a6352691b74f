// @vitest-environment happy-dom
// @vitest-environment-options { "settings": { "disableCSSFileLoading": true } }
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createSettingsStore, memoryArea } from '../settings/settingsStore';
import { createLanguageService } from './languageService';
import { resolveLanguage, type LanguageRecord, type StringTable } from './registry';
import { createStringsLoader, ENGLISH_STRINGS, type StringsLoader } from './stringsLoader';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

/** A loader whose answers the test releases by hand, in any order. */
function manualLoader() {
  const pending = new Map<string, ReturnType<typeof deferred<StringTable>>>();
  const loader: StringsLoader = {
    loadStrings(code) {
      const answer = deferred<StringTable>();
      pending.set(code, answer);
      return answer.promise;
    },
    loadPluralForms: async () => ({}),
    cachedStrings: (code) => (code === 'en' ? ENGLISH_STRINGS : undefined),
    cachedPluralForms: (code) => (code === 'en' ? {} : undefined),
  };
  const answer = (code: string, table: StringTable) => pending.get(code)!.resolve({ ...ENGLISH_STRINGS, ...table });
  return { loader, answer };
}

function freshSettings(values: Record<string, string> = {}) {
  const area = memoryArea();
  for (const [key, value] of Object.entries(values)) area.setItem(key, value);
  return { area, settings: createSettingsStore([() => area]) };
}

describe('language service', () => {
  beforeEach(() => {
    document.title = 'Orvana';
    document.body.className = '';
  });

  it('starts in the stored language and does not write it back', async () => {
    const { area, settings } = freshSettings({ 'orvana-landing-lang': 'fr' });
    const service = createLanguageService({ settings, loader: createStringsLoader() });
    expect(service.getState().selectedLanguage.code).toBe('fr');
    expect(service.strings().isLoaded).toBe(false);
    await vi.waitFor(() => expect(service.strings().isLoaded).toBe(true));
    expect(service.strings().translate('unitTitle1')).toBe('Fondations Essentielles');
    // A key French lacks falls back to English.
    expect(service.strings().translate('themecustomizerCustomize')).toBe('Customize');
    expect(area.getItem('orvana-language-code')).toBeNull();
  });

  it('sets the document title from the table, in English at once', () => {
    const { settings } = freshSettings();
    createLanguageService({ settings, loader: createStringsLoader() });
    expect(document.title).toBe('Orvana: Real-time Conversation Practice');
  });

  it('drops a late answer after a quick switch from Japanese to Korean', async () => {
    const { settings } = freshSettings();
    const { loader, answer } = manualLoader();
    const service = createLanguageService({ settings, loader });
    const seen: string[] = [];
    service.subscribe(() => seen.push(service.getState().loadedCode));

    service.setSelectedLanguage('ja-JP');
    service.setSelectedLanguage('ko-KR');
    expect(document.body.classList.contains('lang-ko-KR')).toBe(true);
    expect(document.body.classList.contains('lang-ja-JP')).toBe(false);

    answer('ko-KR', { documentTitle: '오르바나', unitTitle1: '필수 기초' });
    await settled();
    answer('ja-JP', { documentTitle: 'オルヴァナ', unitTitle1: '必須の基礎' });
    await settled();

    const strings = service.strings();
    expect(strings.languageCode).toBe('ko-KR');
    expect(strings.isLoaded).toBe(true);
    expect(strings.translate('unitTitle1')).toBe('필수 기초');
    expect(document.title).toBe('오르바나');
    expect(seen).not.toContain('ja-JP');
  });

  it('stays in English after a failed load and retries when the language is chosen again', async () => {
    const japanese = resolveLanguage('ja-JP');
    let attempts = 0;
    const flaky: LanguageRecord = {
      ...japanese,
      loadCoreStrings: () => (++attempts === 1 ? Promise.reject(new Error('chunk failed')) : japanese.loadCoreStrings()),
    };
    const loader = createStringsLoader((code) => (code === 'ja-JP' ? flaky : resolveLanguage(code)));
    const log = { error: vi.fn() };
    const { area, settings } = freshSettings();
    const service = createLanguageService({ settings, loader, log });

    service.setSelectedLanguage('ja-JP');
    await vi.waitFor(() => expect(log.error).toHaveBeenCalledTimes(1));
    expect(log.error.mock.calls[0]![0]).toBe('Failed to load interface strings for ja-JP:');
    expect(service.strings().isLoaded).toBe(false);
    expect(service.strings().translate('unitTitle1')).toBe('Essential Foundations');
    expect(area.getItem('orvana-language-code')).toBe('ja-JP');

    service.setSelectedLanguage('ja-JP');
    await vi.waitFor(() => expect(service.strings().isLoaded).toBe(true));
    expect(service.strings().translate('unitTitle1')).toBe('必須の基礎');
    expect(attempts).toBe(2);
  });

  it('switches to a cached language without waiting', async () => {
    const { settings } = freshSettings();
    const service = createLanguageService({ settings, loader: createStringsLoader() });
    service.setSelectedLanguage('ru-RU');
    await vi.waitFor(() => expect(service.strings().isLoaded).toBe(true));
    service.setSelectedLanguage('en');
    service.setSelectedLanguage('ru-RU');
    expect(service.strings().isLoaded).toBe(true);
    expect(service.strings().translatePlural('points', 5)).toBe('5 баллов');
  });
});
