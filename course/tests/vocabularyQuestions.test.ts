import { describe, expect, it } from 'vitest';
import { fillPlaceholders } from '../../base/i18n/translate';
import { WORDS } from '../testing/worksheetItems';
import type { VocabularyItem } from '../lesson';
import { seededRandom } from './seededRandom';
import { buildVocabularyQuestions } from './vocabularyQuestions';

const TEXTS: Record<string, string> = {
  testWhichWordMeans: 'Which {scriptType} word means “{meaning}”?',
  testWhatIsTheMeaningOf: 'What is the meaning of “{word}”?',
  testThai: 'Thai',
  testRomanizedThai: 'romanized Thai',
};
const translate = (key: string, values?: Record<string, string | number>) => fillPlaceholders(TEXTS[key]!, values);
const word = (thai: string, phonetic: string, meaning: string): VocabularyItem => ({ thai, phonetic, translations: { en: meaning }, audioUrl: '' });
const FIVE = [...WORDS, word('บ้าน', 'bâan', 'house')];

const build = (words: readonly VocabularyItem[], romanized = false, seed = 7) =>
  buildVocabularyQuestions(words, { languageCode: 'en', first: 3, second: 2, points: 5, romanized, random: seededRandom(seed), translate });

describe('vocabulary questions', () => {
  it.each([0, 1, 3])('are not built from %i words', (count) => {
    expect(build(FIVE.slice(0, count))).toEqual([]);
  });

  it('ask three times for the Thai and twice for the meaning, each with three distinct options and one right', () => {
    const questions = build(FIVE);
    expect(questions).toHaveLength(5);
    expect(questions.filter((q) => q.question.startsWith('Which Thai word means'))).toHaveLength(3);
    expect(questions.filter((q) => q.question.startsWith('What is the meaning of'))).toHaveLength(2);
    for (const question of questions) {
      expect(question.points).toBe(5);
      expect(new Set(question.options).size).toBe(3);
      expect(question.options).toContain(question.correctAnswer);
    }
    // The meaning in the question belongs to the right answer.
    const asked = questions.find((q) => q.question.includes('“friend”'));
    if (asked) expect(asked.correctAnswer).toBe('เพื่อน');
  });

  it('use the romanization in romanized mode, and the same seed gives the same questions', () => {
    const questions = build(FIVE, true);
    expect(questions.some((q) => q.question.startsWith('Which romanized Thai word means'))).toBe(true);
    const thaiAnswers = questions.filter((q) => q.question.startsWith('Which')).map((q) => q.correctAnswer);
    expect(thaiAnswers.every((answer) => FIVE.some((w) => w.phonetic === answer))).toBe(true);
    expect(build(FIVE, true)).toEqual(questions);
    expect(build(FIVE, true, 8)).not.toEqual(questions);
  });

  it('never offer a word twice, when the lesson lists one Thai word with two meanings', () => {
    const twice = [...FIVE, word('เขา', 'kháo', 'mountain')];
    for (let seed = 0; seed < 20; seed++) {
      for (const question of build(twice, false, seed)) expect(new Set(question.options).size).toBe(question.options.length);
    }
  });
});
