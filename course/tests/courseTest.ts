// Tests built from the course itself, for learners with no language model: the vocabulary
// questions, then multiple choice, fill-ins and jumbled sentences from the worksheets, the
// lesson's own items first, then those of the lessons before it in the unit. Everything is
// drawn from the attempt's seed, so one seed always gives the same test.
import { isKnownWorksheetItem, localizedText, type Lesson, type VocabularyItem, type WorksheetItem } from '../lesson';
import { acceptedAnswers } from '../worksheet/grading';
import { shuffled, type Random } from '../worksheet/shuffle';
import { seededRandom } from './seededRandom';
import { LESSON_TEST, UNIT_TEST, type ChoiceQuestion, type FillBlankQuestion, type JumbledQuestion, type TestQuestion, type UnitSection } from './testQuestions';
import { buildVocabularyQuestions, type VocabularyQuestionOptions } from './vocabularyQuestions';

export interface CourseTestOptions extends Pick<VocabularyQuestionOptions, 'languageCode' | 'romanized' | 'translate'> {
  seed: number;
}

interface CoursePools {
  choice: ChoiceQuestion[];
  fillBlank: FillBlankQuestion[];
  jumbled: JumbledQuestion[];
}

/** Tokens in another order than the right one, where the sentence has two different tokens. */
function scramble(tokens: readonly string[], random: Random): string[] {
  const scrambled = shuffled(tokens, random);
  const same = scrambled.every((token, index) => token === tokens[index]);
  return same && new Set(tokens).size > 1 ? [...scrambled.slice(1), scrambled[0]!] : scrambled;
}

/** Every question a lesson's worksheet offers, each part of an item as one question. */
function lessonPools(items: readonly WorksheetItem[], languageCode: string, random: Random): CoursePools {
  const text = (value: Parameters<typeof localizedText>[0]) => localizedText(value, languageCode).trim();
  const pools: CoursePools = { choice: [], fillBlank: [], jumbled: [] };
  for (const item of items.filter(isKnownWorksheetItem)) {
    if (item.type === 'MULTIPLE_CHOICE') {
      for (const question of item.questions) {
        const options = question.options.map(text);
        const correctAnswer = options[question.correctIndex];
        if (!text(question.question) || correctAnswer === undefined || new Set(options).size !== options.length) continue;
        pools.choice.push({ type: 'APP_MC', question: text(question.question), options, correctAnswer, points: 0 });
      }
    } else if (item.type === 'FILL_IN_THE_BLANK') {
      for (const sentence of item.sentences) {
        const accepted = acceptedAnswers(sentence.correctAnswer);
        if (accepted.length === 0) continue;
        pools.fillBlank.push({ type: 'APP_FILL_BLANK', start: text(sentence.start), end: text(sentence.end), correctAnswer: accepted[0]!, accepted, points: 0 });
      }
    } else if (item.type === 'JUMBLED_SENTENCE') {
      for (const sentence of item.sentences) {
        if (sentence.correctOrder.length < 2) continue;
        const prompt = text(sentence.hint) || text(item.prompt);
        pools.jumbled.push({ type: 'JUMBLED', prompt, correctOrder: [...sentence.correctOrder], scrambledWords: scramble(sentence.correctOrder, random), points: 0 });
      }
    }
  }
  return { choice: shuffled(pools.choice, random), fillBlank: shuffled(pools.fillBlank, random), jumbled: shuffled(pools.jumbled, random) };
}

/** The first `count` of the lessons' pools, in the order the lessons are given. */
function draw<T extends TestQuestion>(pools: readonly CoursePools[], kind: (pool: CoursePools) => T[], count: number, points: number): T[] {
  return pools
    .flatMap(kind)
    .slice(0, count)
    .map((question) => ({ ...question, points }));
}

const CHOICE = (pool: CoursePools) => pool.choice;
const FILL_BLANK = (pool: CoursePools) => pool.fillBlank;
const JUMBLED = (pool: CoursePools) => pool.jumbled;

/**
 * A lesson test from the course: five vocabulary questions, then application questions from
 * the worksheets of `lesson` and of `earlierLessons` (the lessons before it in its unit).
 */
export function buildCourseLessonTest(lesson: Lesson, earlierLessons: readonly Lesson[], options: CourseTestOptions): TestQuestion[] {
  const random = seededRandom(options.seed);
  const { vocabulary, applicationMC, fillBlank, jumbled } = LESSON_TEST;
  const vocabularyQuestions = buildVocabularyQuestions(lesson.vocabulary, { ...options, ...vocabulary, random });
  const pools = [lesson, ...[...earlierLessons].reverse()].map((source) => lessonPools(source.worksheet, options.languageCode, random));
  return shuffled(
    [
      ...vocabularyQuestions,
      ...draw(pools, CHOICE, applicationMC.count, applicationMC.points),
      ...draw(pools, FILL_BLANK, fillBlank.count, fillBlank.points),
      ...draw(pools, JUMBLED, jumbled.count, jumbled.points),
    ],
    random,
  );
}

/** The words of a unit's lessons in order, each Thai word once. */
export function unitVocabulary(lessons: readonly Lesson[]): VocabularyItem[] {
  const seen = new Set<string>();
  return lessons.flatMap((lesson) => lesson.vocabulary).filter((word) => !seen.has(word.thai) && Boolean(seen.add(word.thai)));
}

/** A unit test from the course: vocabulary; situational from multiple choice and fill-ins; production from jumbled sentences. */
export function buildCourseUnitTest(lessons: readonly Lesson[], options: CourseTestOptions): UnitSection[] {
  const random = seededRandom(options.seed);
  const { vocabulary, applicationMC, fillBlank, jumbled } = UNIT_TEST;
  const words = unitVocabulary(lessons);
  const pool = lessonPools(
    lessons.flatMap((lesson) => lesson.worksheet),
    options.languageCode,
    random,
  );
  return [
    { id: 'vocabulary', questions: buildVocabularyQuestions(words, { ...options, ...vocabulary, random }) },
    { id: 'situational', questions: [...draw([pool], CHOICE, applicationMC.count, applicationMC.points), ...draw([pool], FILL_BLANK, fillBlank.count, fillBlank.points)] },
    { id: 'production', questions: draw([pool], JUMBLED, jumbled.count, jumbled.points) },
  ];
}
