import { describe, expect, it } from 'vitest';
import { highlightTerms, parseSearchQuery, STOP_WORDS } from './searchQuery';

describe('parseSearchQuery', () => {
  it('drops stop words and searches the other words beside the whole phrase', () => {
    const query = parseSearchQuery('How do you say WATER?')!;
    expect(query.text).toBe('how do you say water?');
    expect(query.words).toEqual(['you', 'water']);
    const weight = 0.75 / Math.SQRT2;
    expect(query.needles).toEqual([
      { text: 'how do you say water?', compact: 'howdoyousaywater', weight: 1 },
      { text: 'you', compact: 'you', weight },
      { text: 'water', compact: 'water', weight },
    ]);
  });

  it('weighs a single other word at three quarters and never repeats the whole query as a word', () => {
    expect(parseSearchQuery('rice')!.needles).toEqual([{ text: 'rice', compact: 'rice', weight: 1 }]);
    expect(parseSearchQuery('fried rice rice')!.needles.slice(1)).toEqual([
      { text: 'fried', compact: 'fried', weight: 0.75 / Math.SQRT2 },
      { text: 'rice', compact: 'rice', weight: 0.75 / Math.SQRT2 },
    ]);
    expect(parseSearchQuery('khâao-phàt')!.needles.map((needle) => [needle.text, needle.weight])).toEqual([
      ['khaao-phat', 1],
      ['khaao', 0.75 / Math.SQRT2],
      ['phat', 0.75 / Math.SQRT2],
    ]);
  });

  it('keeps the query as typed when it carries tone marks', () => {
    expect(parseSearchQuery(' Khâao ')!.toned).toBe('khâao');
    expect(parseSearchQuery('khaao')!.toned).toBeNull();
    expect(parseSearchQuery('ข้าว')!.toned).toBeNull();
  });

  it('keeps words of one letter out', () => {
    expect(parseSearchQuery('a b cd')!.words).toEqual(['cd']);
  });

  it('gives none for a query of only spaces and punctuation', () => {
    for (const raw of ['', '   ', ' - ... ', '?!']) expect(parseSearchQuery(raw)).toBeNull();
  });

  it('knows forty stop words in four languages', () => {
    expect(STOP_WORDS.size).toBe(40);
    for (const word of ['the', 'comment', 'palavra', 'favor']) expect(STOP_WORDS.has(word)).toBe(true);
  });
});

describe('highlightTerms', () => {
  it('takes the trimmed query, then its pieces longer than one letter', () => {
    expect(highlightTerms('  fried rice a ')).toEqual(['fried rice a', 'fried', 'rice']);
    expect(highlightTerms('   ')).toEqual([]);
  });
});
