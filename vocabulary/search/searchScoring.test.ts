import { describe, expect, it } from 'vitest';
import { parseSearchQuery } from './searchQuery';
import { matchNeedle, meaningFields, scoreSearchFields } from './searchScoring';

const needle = (text: string, compact = text.replace(/[\s-]/g, '')) => ({ text, compact, weight: 1 });
const bonus = (needleText: string, field: string) => 0.1 * Math.min(1, [...needleText].length / [...field].length);

describe('matchNeedle', () => {
  it.each([
    ['an exact field', 'rice', 'rice', 1.1],
    ['a field that begins with it', 'rice cooker', 'rice', 0.8],
    ['a short needle that begins it', 'rice', 'ri', 0.8],
    ['a word start inside the field', 'rice cooker', 'cook', 0.7],
    ['a start after a hyphen', 'khaao-phat', 'phat', 0.7],
    ['the middle of a word', 'rice cooker', 'ooker', 0.6],
    ['the compact form only', 'khaao', 'kh aao', 0.55],
    ['a needle of two letters inside', 'rice', 'ic', 0],
    ['no match', 'rice', 'bread', 0],
  ])('scores %s', (_, field, text, base) => {
    const expected = base === 0 ? 0 : base + bonus(text, field);
    expect(matchNeedle(field, needle(text))).toBeCloseTo(expected, 10);
  });

  it('ranks an exact title above any prefix match', () => {
    expect(matchNeedle('rice', needle('rice'))).toBeGreaterThan(matchNeedle('ric', needle('ri')));
  });
});

describe('scoreSearchFields', () => {
  const query = (raw: string) => parseSearchQuery(raw)!;

  it('weighs each field by its kind and names the field that scored', () => {
    expect(scoreSearchFields(query('rice'), [['body', 'rice'], ['meaning', 'rice']])).toEqual({ score: 1.2 * 0.85, matched: 'rice' });
    expect(scoreSearchFields(query('rice'), [['primary', 'ข้าว'], ['reading', 'khâao'], ['meaning', 'rice']]).score).toBeCloseTo(1.2 * 0.85);
    expect(scoreSearchFields(query('khaao'), [['reading', 'khâao']]).score).toBeCloseTo(1.2 * 0.9);
  });

  it('puts a romanization typed with its tones above the same letters with other tones', () => {
    const rice = scoreSearchFields(query('khâao'), [['reading', 'khâao']]).score;
    const white = scoreSearchFields(query('khâao'), [['reading', 'khǎao']]).score;
    expect(white).toBeCloseTo(1.2 * 0.9);
    expect(rice).toBeGreaterThan(white);
    expect(rice - white).toBeLessThan(0.05);
    expect(scoreSearchFields(query('khaao'), [['reading', 'khâao']]).score).toBe(white);
  });

  it('gives half a point to a field holding every word of the query', () => {
    const { score, matched } = scoreSearchFields(query('bowl noodles'), [['primary', 'noodles served in a bowl']]);
    expect(score).toBe(0.5);
    expect(matched).toBe('noodles served in a bowl');
  });

  it('weighs matches of single words below the whole query', () => {
    const whole = scoreSearchFields(query('fried rice'), [['primary', 'fried rice']]).score;
    const part = scoreSearchFields(query('fried rice'), [['primary', 'rice']]).score;
    expect(part).toBeCloseTo((0.75 / Math.SQRT2) * 1.2);
    expect(whole).toBeGreaterThan(part);
  });

  it('scores nothing for empty fields', () => {
    expect(scoreSearchFields(query('rice'), [['primary', ''], ['body', null], ['meaning', undefined]])).toEqual({ score: 0, matched: '' });
  });
});

describe('meaningFields', () => {
  it('splits a translation into parts without brackets or leading articles, after the whole', () => {
    expect(meaningFields('to eat; (polite) to have a meal / The dine、吃，An apple')).toEqual([
      ['meaning', 'to eat; (polite) to have a meal / The dine、吃，An apple'],
      ['meaning', 'eat'],
      ['meaning', 'have a meal'],
      ['meaning', 'dine'],
      ['meaning', '吃'],
      ['meaning', 'apple'],
    ]);
    expect(meaningFields('(informal)')).toEqual([['meaning', '(informal)']]);
  });
});
