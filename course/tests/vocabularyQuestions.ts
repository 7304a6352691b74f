// The vocabulary questions of a test, built here from the lesson's words: which Thai word
// means something, and what a Thai word means.
import type { TranslationValues } from '../../base/i18n/translate';
import { localizedText, type VocabularyItem } from '../lesson';
import { shuffled, type Random } from '../worksheet/shuffle';
import type { ChoiceQuestion } from './testQuestions';

/** Below this many words a test has no vocabulary questions. */
export const MIN_VOCABULARY_WORDS = 4;

export interface VocabularyQuestionOptions {
  languageCode: string;
  /** Questions asking for the Thai word, then questions asking for the meaning. */
  first: number;
  second: number;
  points: number;
  /** Thai is written as its romanization. */
  romanized: boolean;
  random: Random;
  translate: (key: string, values?: TranslationValues) => string;
}

export function buildVocabularyQuestions(words: readonly VocabularyItem[], options: VocabularyQuestionOptions): ChoiceQuestion[] {
  if (words.length < MIN_VOCABULARY_WORDS) return [];
  const { languageCode, first, second, points, romanized, random, translate } = options;
  const thaiOf = (word: VocabularyItem) => (romanized && word.phonetic ? word.phonetic : word.thai);
  const meaningOf = (word: VocabularyItem) => localizedText(word.translations, languageCode);
  const order = shuffled(words, random);

  // Two other words whose Thai and whose option text both differ, so that exactly one option is right.
  const question = (word: VocabularyItem, optionOf: (item: VocabularyItem) => string, text: string): ChoiceQuestion => {
    const answer = optionOf(word);
    const seen = new Set([answer]);
    const distractors: string[] = [];
    for (const other of order) {
      if (distractors.length === 2) break;
      const option = optionOf(other);
      if (other.thai === word.thai || seen.has(option)) continue;
      seen.add(option);
      distractors.push(option);
    }
    return { type: 'VOCAB_MC', question: text, options: shuffled([answer, ...distractors], random), correctAnswer: answer, points };
  };

  const scriptType = translate(romanized ? 'testRomanizedThai' : 'testThai');
  const questions = [
    ...order.slice(0, first).map((word) => question(word, thaiOf, translate('testWhichWordMeans', { scriptType, meaning: meaningOf(word) }))),
    ...order.slice(first, first + second).map((word) => question(word, meaningOf, translate('testWhatIsTheMeaningOf', { word: thaiOf(word) }))),
  ];
  return shuffled(
    questions.filter((built) => built.options.length === 3),
    random,
  );
}
