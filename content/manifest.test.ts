import { describe, expect, it } from 'vitest';
import {
  contentAssetFor,
  dictionaryDetailsAssetFor,
  resolveContentLocale,
  type ContentAsset,
  type ContentManifest,
} from './manifest';

const asset = (locale: string, kind = 'curriculum') => ({ name: `ov-${kind}-${locale}-0123456789abcdef`, locale }) as ContentAsset;
const manifest = {
  curriculum: { en: asset('en'), 'pt-BR': asset('pt-BR'), 'zh-TW': asset('zh-TW') },
  dictionary: {},
  dictionarySearch: {},
  dictionaryDetails: {},
} as unknown as ContentManifest;

// As the content builder writes it today: the English dictionary edition only.
const withDictionary = {
  ...manifest,
  dictionarySearch: { en: asset('en', 'dictionary-search') },
  dictionaryDetails: { en: { '0': asset('en', 'dictionary-details-0'), a: asset('en', 'dictionary-details-a') } },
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

  it('gives a locale without a dictionary edition the English one', () => {
    expect(contentAssetFor(withDictionary, 'dictionarySearch', 'pt-BR').name).toBe('ov-dictionary-search-en-0123456789abcdef');
    expect(contentAssetFor(withDictionary, 'dictionarySearch', 'xx').name).toBe('ov-dictionary-search-en-0123456789abcdef');
  });

  it('fails plainly for a group without files', () => {
    expect(() => contentAssetFor(manifest, 'dictionarySearch', 'en')).toThrow('No dictionarySearch content file for en');
    expect(() => contentAssetFor(withDictionary, 'dictionary', 'pt-BR')).toThrow('No dictionary content file for pt-BR');
  });
});

describe('dictionaryDetailsAssetFor', () => {
  it.each([
    ['th-0123456789abcdef0123', 'ov-dictionary-details-0-en-0123456789abcdef'],
    ['th-a123456789abcdef0123-2', 'ov-dictionary-details-a-en-0123456789abcdef'],
  ])('finds the bucket of %j', (id, name) => {
    expect(dictionaryDetailsAssetFor(withDictionary, 'zh-TW', id)?.name).toBe(name);
  });

  it('finds none for an id whose bucket is not listed', () => {
    expect(dictionaryDetailsAssetFor(withDictionary, 'en', 'th-b123456789abcdef0123')).toBeUndefined();
    expect(dictionaryDetailsAssetFor(withDictionary, 'en', 'th')).toBeUndefined();
    expect(dictionaryDetailsAssetFor(manifest, 'en', 'th-0123456789abcdef0123')).toBeUndefined();
  });
});
