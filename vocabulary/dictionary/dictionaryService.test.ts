// The dictionary's reads against the real built dictionary: the search rows made into the search
// database by the content engine on SQLite WASM, and the real detail buckets.
import { beforeAll, describe, expect, it } from 'vitest';
import { builtDictionary, type BuiltDictionary } from './testing/builtDictionary';

let built: BuiltDictionary;
beforeAll(async () => {
  built = builtDictionary();
  // The first statement builds the search database from the rows.
  await built.dictionary.searchDictionary(['ข้าว'], 'en');
}, 60_000);

const headwords = async (queries: string[], limit?: number) =>
  (await built.dictionary.searchDictionary(queries, 'en', limit)).map((hit) => `${hit.thai} ${hit.partOfSpeech}`);

describe('searchDictionary', () => {
  it.each([
    ['ข้าว', 'ข้าว noun', 'a Thai headword'],
    ['ข้าวผั', 'ข้าวผัด noun', 'a Thai prefix'],
    ['ดี', 'ดี adjective', 'two Thai letters'],
    ['khâao', 'ข้าว noun', 'a romanization with tones'],
    ['khaao', 'ข้าว noun', 'a romanization without tones'],
    ['KHAAO', 'ข้าว noun', 'in capitals'],
    ['khâao-phàt', 'ข้าวผัด noun', 'a romanization with a hyphen'],
    ['khaao phat', 'ข้าวผัด noun', 'the same with a space'],
    ['bpai', 'ไป verb', 'a "bp" spelling'],
    ['dtà-làat', 'ตลาด noun', 'a "dt" spelling'],
    ['dtalaat', 'ตลาด noun', 'a "dt" spelling without tones or hyphen'],
    ['rice', 'ข้าว noun', 'an English meaning'],
    ['fried rice', 'ข้าวผัด noun', 'an English phrase'],
    ['market', 'ตลาด noun', 'another meaning'],
    ['yesterday', 'เมื่อวาน noun', 'a meaning that is one word'],
  ])('%s finds its entry in the top 3 (%s)', async (query, expected) => {
    expect((await headwords([query])).slice(0, 3)).toContain(expected);
  });

  it('puts the exact headword first, then longer headwords that begin with it', async () => {
    const hits = await headwords(['ข้าว']);
    expect(hits[0]).toBe('ข้าว noun');
    expect(hits).toContain('ข้าวผัด noun');
    expect(hits.indexOf('ข้าวผัด noun')).toBeGreaterThan(0);
  });

  it('shapes hits with the edition that was searched, also for a locale without its own edition', async () => {
    const [hit] = await built.dictionary.searchDictionary(['ตลาด'], 'fr');
    expect(hit).toEqual({
      type: 'dictionary',
      id: expect.stringMatching(/^th-[0-9a-f]{20}$/),
      thai: 'ตลาด',
      phonetic: 'dtà-làat',
      translation: expect.stringMatching(/^market/),
      partOfSpeech: 'noun',
      locale: 'en',
    });
  });

  it('scores a whole query and its words together, and keeps to the limit', async () => {
    const hits = await headwords(['fried rice', 'fried', 'rice'], 5);
    expect(hits).toHaveLength(5);
    expect(hits[0]).toBe('ข้าวผัด noun');
    expect(hits).toContain('ข้าว noun');
  });

  it('runs no statement for queries of only spaces and punctuation, and one per distinct query', async () => {
    const before = built.content.statements().length;
    expect(await headwords([' - ... ', '  ', '?!'])).toEqual([]);
    expect(built.content.statements()).toHaveLength(before);
    await headwords(['rice', 'rice', '...', 'ข้าว']);
    expect(built.content.statements()).toHaveLength(before + 2);
  });

  it('runs at most eight statements for one search', async () => {
    const before = built.content.statements().length;
    await headwords(['a1', 'b2', 'c3', 'd4', 'e5', 'f6', 'g7', 'h8', 'rice']);
    expect(built.content.statements()).toHaveLength(before + 8);
  });

  it('treats query text as text, never as syntax', async () => {
    for (const query of ['"', 'ri"ce', 'rice OR', 'NEAR(a b)', '*', "'; DROP TABLE entries; --", '%', '_', 'a\\b']) {
      await expect(headwords([query]), query).resolves.toBeInstanceOf(Array);
    }
    // As a wildcard it would match every entry, and fill the limit.
    expect((await headwords(['%'])).length).toBeLessThan(30);
    expect((await headwords(['_'])).length).toBeLessThan(30);
  });
});

describe('getDictionaryEntries', () => {
  it('reads every entry of a headword from its bucket, in display order', async () => {
    const entries = await built.dictionary.getDictionaryEntries('ที่', 'en');
    expect(entries.map((entry) => entry.partOfSpeech)).toEqual(['preposition', 'noun', 'conjunction', 'classifier', 'prefix']);
    for (const entry of entries) {
      expect(entry.word).toBe('ที่');
      expect(entry.senses.length).toBeGreaterThan(0);
      expect(entry.senses[0]!.id).toBe(`${entry.id}-s1`);
    }
  });

  it('gives a headword its senses with translations and definitions', async () => {
    const [rice] = await built.dictionary.getDictionaryEntries('ข้าว', 'en');
    expect(rice!.pronunciations[0]!.romanization).toBe('khâao');
    expect(rice!.senses[0]!.translation).toBe('rice');
    expect(rice!.senses[0]!.definition.length).toBeGreaterThan(10);
  });

  it('finds nothing for an unknown or empty headword without failing', async () => {
    expect(await built.dictionary.getDictionaryEntries('ไม่มีคำนี้', 'en')).toEqual([]);
    const before = built.content.statements().length;
    expect(await built.dictionary.getDictionaryEntries('  ', 'en')).toEqual([]);
    expect(built.content.statements()).toHaveLength(before);
  });

  it('answers null for an id whose bucket does not hold it', async () => {
    expect(await built.dictionary.getWebDictionaryEntry('th-00000000000000000000', 'en')).toBeNull();
    expect(await built.dictionary.getWebDictionaryEntry('xx', 'en')).toBeNull();
  });
});

describe('lookupWordInContext', () => {
  const lookup = (text: string, tapped: string, from = 0) => {
    const start = text.indexOf(tapped, from);
    return built.dictionary.lookupWordInContext({ text, start, end: start + tapped.length }, 'en');
  };

  it('finds the tapped word in unsegmented Thai with its romanization and glosses', async () => {
    const found = await lookup('ชอบข้าวมาก', 'ข้าว');
    expect(found?.thai).toBe('ข้าว');
    expect(found?.romanization).toBe('khâao');
    expect(found?.meanings[0]).toContain('rice');
  });

  it('answers with the compound that covers the tap best', async () => {
    expect((await lookup('ชอบข้าวผัดมาก', 'ข้าว'))?.thai).toBe('ข้าวผัด');
    expect((await lookup('ไปกินข้าวกัน', 'ข้าว'))?.thai).toBe('กินข้าว');
  });

  it('gives one list of glosses per entry of the word, in display order', async () => {
    const found = await lookup('ไปที่ตลาด', 'ที่');
    expect(found?.thai).toBe('ที่');
    expect(found?.meanings.length).toBeGreaterThan(1);
    expect(found?.meanings[0]![0]).toMatch(/^at\b/);
  });

  it('answers none for a text longer than 120 characters', async () => {
    const text = 'ข้าว'.repeat(30);
    expect(await built.dictionary.lookupWordInContext({ text, start: 0, end: 4 }, 'en')).not.toBeNull();
    expect(await built.dictionary.lookupWordInContext({ text: `ก${text}`, start: 1, end: 5 }, 'en')).toBeNull();
  });

  it('answers none when the tap spans two words or letters no word covers', async () => {
    expect(await lookup('ชอบข้าวมาก', 'ชอบข้าว')).toBeNull();
    expect(await lookup('ฮฮฮข้าว', 'ฮฮฮ')).toBeNull();
  });
});
