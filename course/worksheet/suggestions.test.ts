import { describe, expect, it } from 'vitest';
import type { VocabularyItem } from '../lesson';
import { buildSuggestionIndex, suggestVocabulary } from './suggestions';
import { relaxRomanKey, romanKey, thaiKey } from './textKeys';

describe('text keys', () => {
  it.each([
    ['tone marks and hyphens go', 'sà-wàt-dii', 'sawatdii'],
    ['ʉ, ɯ and ɨ runs become ue', 'phʉ̂an mɯɯ ɨ', 'phueanmueue'],
    ['ɛ becomes ae, ə and ɤ oe, ɔ o', 'phɛɛŋ dəən kɤ khɔ̌ɔŋ', 'phaengdoenkoekhong'],
    ['ŋ, ɲ, ɕ, ʃ, ɡ and ʰ are spelled out', 'ŋɲɕʃɡʰ', 'ngnychchgh'],
    ['upper case and digits', 'Bpen 2 KHRAI!', 'bpenkhrai'],
  ])('romanKey: %s', (_, text, key) => {
    expect(romanKey(text)).toBe(key);
  });

  it.each([
    ['long vowels shortened', 'sawatdii', 'sawatdi'],
    ['ue and eu become u, oe o, ae e', 'phueanleukdoenphaeng', 'phuanlukdonpheng'],
    ['bp and dt lose their first letter', 'bpendtaam', 'pentam'],
    ['a doubled vowel made by the collapse is not collapsed again', 'khaao', 'khao'],
  ])('relaxRomanKey: %s', (_, key, relaxed) => {
    expect(relaxRomanKey(key)).toBe(relaxed);
  });

  it.each([
    ['tone marks go', 'เพื่อน', 'เพือน'],
    ['blanks and zero-width spaces go', 'ใกล้ ไกล\u200B', 'ใกลไกล'],
    ['the composed form is used', 'เพื่อน'.normalize('NFD'), 'เพือน'],
  ])('thaiKey: %s', (_, text, key) => {
    expect(thaiKey(text)).toBe(key);
  });
});

const word = (thai: string, phonetic: string): VocabularyItem => ({ thai, phonetic, translations: { en: thai }, audioUrl: '' });

const lesson = [word('เป็น', 'bpen'), word('เพื่อน', 'phʉ̂an'), word('เพื่อนบ้าน', 'phʉ̂an-bâan'), word('ของ', 'khɔ̌ɔŋ'), word('เดิน', 'dəən'), word('ใคร', 'khrai')];
const course = [word('เป็น', 'bpen'), word('ตา', 'dtaa'), word('ปลา', 'bplaa'), word('ไกล', 'glai'), word('ใกล้', 'glâi'), word('ไก่', 'gài'), word('ไข่', 'khài'), word('กิน', 'gin'), word('ไป', 'bpai')];
const index = buildSuggestionIndex(lesson, course);
const suggest = (text: string) => suggestVocabulary(index, text).map((item) => item.thai);

describe('suggestVocabulary', () => {
  it.each([
    ['nothing typed', '  ', []],
    ['no letters left once reduced', '123', []],
    ['an exact romanization first, then longer words that start with it', 'phuean', ['เพื่อน', 'เพื่อนบ้าน']],
    ['tone marks typed or not', 'phʉ̂an-b', ['เพื่อนบ้าน']],
    ['ɔ typed as "aw"', 'khawng', ['ของ']],
    ['ɔ typed as "o"', 'khong', ['ของ']],
    ['ə typed as "er"', 'dern', ['เดิน']],
    ['ə typed as "e"', 'den', ['เดิน']],
    ['"p" for "bp" and "t" for "dt"', 'pen', ['เป็น']],
    ['"t" for "dt", as a prefix', 'ta', ['ตา']],
    ['a long vowel typed short', 'pla', ['ปลา']],
    ['the same Thai only once, the lesson\'s own first', 'bpen', ['เป็น']],
    ['a Thai query without tone marks finds words with them, then longer ones', 'ไก', ['ไก่', 'ไกล']],
    ['a Thai query typed exactly comes first', 'ใกล้', ['ใกล้']],
    ['a Thai prefix', 'เพื่อ', ['เพื่อน', 'เพื่อนบ้าน']],
    ['nothing matches', 'zzz', []],
  ])('%s', (_, typed, expected) => {
    expect(suggest(typed)).toEqual(expected);
  });

  it('ranks exact before prefix before loose matches, and stops at six', () => {
    const many = buildSuggestionIndex(
      [],
      [word('กา', 'gaa-gaa'), word('กข', 'ga'), word('กค', 'gaa'), word('กง', 'gan'), word('กจ', 'gat'), word('กฉ', 'gak'), word('กช', 'gam'), word('กซ', 'gap')],
    );
    expect(suggestVocabulary(many, 'ga').map((item) => item.thai)).toEqual(['กข', 'กา', 'กค', 'กง', 'กจ', 'กฉ']);
  });

  it('orders a Thai exact match before a key match', () => {
    const tones = buildSuggestionIndex([], [word('ไก', 'gai'), word('ไก่', 'gài')]);
    expect(suggestVocabulary(tones, 'ไก่').map((item) => item.thai)).toEqual(['ไก่', 'ไก']);
  });
});
