import { beforeAll, describe, expect, it } from 'vitest';
import { builtDictionary, type BuiltDictionary } from '../dictionary/testing/builtDictionary';
import { lookUpWord } from './wordLookup';

let built: BuiltDictionary;
beforeAll(() => {
  built = builtDictionary();
});

describe('a typed word looked up in the Orvana Dictionary', () => {
  it("takes a headword's romanization and first meaning", async () => {
    const fill = await lookUpWord(built.dictionary, ' ข้าวผัด ', 'en');
    expect(fill?.phonetic).toBe('khâao-phàt');
    expect(fill?.translation.toLowerCase()).toContain('fried rice');
  }, 60_000);

  it('romanizes a compound without an entry from its words, with no meaning to offer', async () => {
    expect(await lookUpWord(built.dictionary, 'ข้าวผัดกุ้ง', 'en')).toEqual({ phonetic: 'khâao-phàt gûŋ', translation: '' });
  }, 60_000);

  it('knows nothing of a blank or of letters that make no word', async () => {
    expect(await lookUpWord(built.dictionary, '  ', 'en')).toBeNull();
    expect(await lookUpWord(built.dictionary, 'ฦฦฦ', 'en')).toBeNull();
  }, 60_000);
});
