import { describe, expect, it } from 'vitest';
import { contentAssetFor, resolveContentLocale, type ContentAsset, type ContentManifest } from './manifest';

const asset = (locale: string) => ({ name: `ov-curriculum-${locale}-0123456789abcdef`, locale }) as ContentAsset;
const manifest = {
  curriculum: { en: asset('en'), 'pt-BR': asset('pt-BR'), 'zh-TW': asset('zh-TW') },
  dictionary: {},
  dictionarySearch: {},
  dictionaryDetails: {},
} as unknown as ContentManifest;

describe('resolveContentLocale', () => {
  it.each([
    ['pt-BR', 'pt-BR'],
    ['zh-TW', 'zh-TW'],
    ['th', 'en'],
    ['pt-PT', 'en'],
    ['pt', 'en'],
    ['', 'en'],
    ['xx', 'en'],
    ['toString', 'en'],
  ])('%j resolves to %j', (locale, expected) => {
    expect(resolveContentLocale(manifest, locale)).toBe(expected);
  });
});

describe('contentAssetFor', () => {
  it("takes the resolved locale's record", () => {
    expect(contentAssetFor(manifest, 'curriculum', 'xx').name).toBe('ov-curriculum-en-0123456789abcdef');
    expect(contentAssetFor(manifest, 'curriculum', 'pt-BR').locale).toBe('pt-BR');
  });

  it('fails plainly for a group without files', () => {
    expect(() => contentAssetFor(manifest, 'dictionarySearch', 'en')).toThrow('No dictionarySearch content file for en');
  });
});
