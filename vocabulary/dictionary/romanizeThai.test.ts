import { beforeAll, describe, expect, it } from 'vitest';
import { headwordTable, romanizeWith } from './romanizeThai';
import { builtDictionary, type BuiltDictionary } from './testing/builtDictionary';

describe('romanizeWith a small table', () => {
  const table = headwordTable([
    { word: 'ข้าว', romanization: 'khâao' },
    { word: 'ข้าวผัด', romanization: 'khâao-phàt' },
    { word: 'ผัด', romanization: 'phàt' },
    { word: 'ดี', romanization: 'dii' },
    { word: 'ดี', romanization: 'dìi' },
    { word: 'กิน', romanization: 'gin / gun' },
    { word: 'OK', romanization: 'oo-khee' },
    { word: 'ว่าง', romanization: '' },
  ]);

  it('keeps the first romanization of the first row of each Thai headword', () => {
    expect(table.romanizations).toEqual(new Map([['ข้าว', 'khâao'], ['ข้าวผัด', 'khâao-phàt'], ['ผัด', 'phàt'], ['ดี', 'dii'], ['กิน', 'gin']]));
    expect(table.longest).toBe('ข้าวผัด'.length);
  });

  it('prefers the longest headword over the pieces the word breaker made', () => {
    expect(romanizeWith(table, 'กินข้าวผัด').text).toBe('gin khâao-phàt');
  });

  it('cuts a piece the breaker left whole into headwords, and keeps unknown letters in Thai', () => {
    const result = romanizeWith(table, 'ข้าวฮฮฮดี');
    expect(result.words.map((word) => [word.thai, word.romanization])).toEqual([
      ['ข้าว', 'khâao'],
      ['ฮฮฮ', null],
      ['ดี', 'dii'],
    ]);
    expect(result.text).toBe('khâao ฮฮฮ dii');
    expect(result.unknown).toEqual(['ฮฮฮ']);
  });

  it('leaves other scripts, spaces and punctuation as they are', () => {
    expect(romanizeWith(table, 'ดี ดี, OK? 12').text).toBe('dii dii, OK? 12');
  });

  it('repeats the word before the repetition mark and reads Thai digits', () => {
    expect(romanizeWith(table, 'ดีๆ').text).toBe('dii dii');
    expect(romanizeWith(table, 'ดี ๆ').text).toBe('dii dii');
    expect(romanizeWith(table, 'ๆ').unknown).toEqual(['ๆ']);
    expect(romanizeWith(table, 'ข้าว ๒ จาน').text).toBe('khâao 2 จาน');
  });

  it('romanizes nothing of an empty text', () => {
    expect(romanizeWith(table, '')).toEqual({ text: '', words: [], unknown: [] });
  });

  it('reports each unknown word once, in order', () => {
    expect(romanizeWith(table, 'ฮฮฮ ข้าว ฮฮฮ').unknown).toEqual(['ฮฮฮ']);
  });
});

describe('romanizeThai with the built dictionary', () => {
  let built: BuiltDictionary;
  beforeAll(() => {
    built = builtDictionary();
  });

  it('romanizes a sentence from the dictionary alone', async () => {
    const result = await built.dictionary.romanizeThai('สวัสดีครับ ไปไหนมาครับ');
    expect(result.text).toBe('sà-wàt-dii khráp bpai nǎi maa khráp');
    expect(result.unknown).toEqual([]);
  }, 60_000);

  it('reads the headword table once', async () => {
    const before = built.content.statements().length;
    await built.dictionary.romanizeThai('ข้าว');
    await built.dictionary.romanizeThai('ข้าวผัด');
    expect(built.content.statements()).toHaveLength(before);
  });
});
