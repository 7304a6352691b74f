// A unit test: its four sections (three when built from the course or without speech), the
// grading of its open answers, and the result a pass stores.
import { dayKey } from '../../cloud';
import { localizedText, type Lesson } from '../lesson';
import { gradeOpenAnswers, type OpenAnswers } from './answerGrading';
import { buildCourseUnitTest, unitVocabulary } from './courseTest';
import { generateUnitListening, generateUnitQuestions } from './generatedTest';
import { seededRandom } from './seededRandom';
import { gradeQuestion, unitPassMark, unitPercent, type UnitOutcome } from './testGrading';
import { questionPoints, UNIT_TEST, type TestAnswer, type TestQuestion, type UnitSection, type UnitSectionId } from './testQuestions';
import type { RunQuestion, TestRunOptions } from './testRun';
import type { TestAttemptContext } from './testAttemptContext';
import { buildVocabularyQuestions } from './vocabularyQuestions';

export interface UnitTestOptions extends TestAttemptContext {
  unit: number;
  /** The unit's lessons, in full. */
  lessons: readonly Lesson[];
  /** Every lesson has a test score; otherwise this is a placement test. */
  allLessonsTested: boolean;
}

export interface SectionScore {
  id: UnitSectionId;
  right: number;
  total: number;
}

export interface UnitTestOutcome {
  percent: number;
  passMark: number;
  passed: boolean;
  placement: boolean;
  sections: SectionScore[];
  /** What a pass stored and earned; null when nothing was stored or the write failed. */
  saved: UnitOutcome | null;
}

async function prepareUnitTest(options: UnitTestOptions, onRetry: () => void): Promise<UnitSection[]> {
  const { lessons, model, languageCode, romanized, translate, seed } = options;
  if (!model) return buildCourseUnitTest(lessons, { languageCode, romanized, translate, seed });
  const random = seededRandom(seed);
  const words = unitVocabulary(lessons);
  const vocabulary = buildVocabularyQuestions(words, { languageCode, romanized, translate, random, ...UNIT_TEST.vocabulary });
  const context = { model, languageCode, languageName: options.languageName, romanized, onRetry };
  const topics = lessons.map((lesson) => `${lesson.id}: ${localizedText(lesson.title, languageCode)}`);
  const [questions, listening] = await Promise.all([generateUnitQuestions(topics, words, context, random), options.speech ? generateUnitListening(words, context, random) : null]);
  return [
    { id: 'vocabulary', questions: vocabulary },
    { id: 'situational', questions: questions.situational },
    ...(listening ? [{ id: 'listening' as const, questions: [listening] }] : []),
    { id: 'production', questions: questions.production },
  ];
}

/** Right answers and answers counted: a listening section counts each of its questions. */
function tally(question: TestQuestion, correct: boolean, points: number): { right: number; total: number } {
  if (question.type !== 'LISTENING') return { right: correct ? 1 : 0, total: 1 };
  return { right: points / question.points, total: question.questions.length };
}

export function unitTestRunOptions(options: UnitTestOptions): TestRunOptions<UnitTestOutcome> {
  return {
    prepare: async (onRetry) => (await prepareUnitTest(options, onRetry)).flatMap((section) => section.questions.map((question) => ({ question, section: section.id }))),
    async grade(questions, answers) {
      const open = openAnswers(questions, answers);
      const verdicts = await gradeOpenAnswers(options.model, open.answers, options.languageName);
      const openVerdict = new Map(open.positions.map((position, at) => [position, [...verdicts.fillBlank, ...verdicts.translation, ...verdicts.jumbled][at]!]));
      const sections = new Map<UnitSectionId, SectionScore>();
      let awarded = 0;
      let possible = 0;
      let right = 0;
      let total = 0;
      questions.forEach(({ question, section = 'vocabulary' }, index) => {
        const literal = gradeQuestion(question, answers[index]);
        const correct = openVerdict.get(index) ?? literal.correct;
        const points = openVerdict.has(index) ? (correct ? question.points : 0) : literal.points;
        const counted = tally(question, correct, points);
        const score = sections.get(section) ?? { id: section, right: 0, total: 0 };
        sections.set(section, { id: section, right: score.right + counted.right, total: score.total + counted.total });
        awarded += points;
        possible += questionPoints(question);
        right += counted.right;
        total += counted.total;
      });
      const percent = unitPercent(awarded, possible);
      const passMark = unitPassMark(options.allLessonsTested);
      const placement = !options.allLessonsTested;
      let saved: UnitOutcome | null = null;
      if (options.uid && percent >= passMark) {
        try {
          saved = await options.results.saveUnitTestResult(options.uid, options.unit, { score: percent, datePassed: dayKey(new Date()), isPlacementTest: placement, totalQuestions: total, correctAnswers: right }, passMark);
        } catch (error) {
          console.warn('Failed to save the unit test result:', error);
        }
      }
      return { percent, passMark, passed: percent >= passMark, placement, sections: [...sections.values()], saved };
    },
  };
}

/** The fill-in, translation and jumbled answers, in that order, with their positions in the test. */
function openAnswers(questions: readonly RunQuestion[], answers: readonly (TestAnswer | undefined)[]): { answers: OpenAnswers; positions: number[] } {
  const open: OpenAnswers = { fillBlank: [], translation: [], jumbled: [] };
  const positions: Record<keyof OpenAnswers, number[]> = { fillBlank: [], translation: [], jumbled: [] };
  questions.forEach(({ question }, index) => {
    const answer = answers[index];
    if (question.type === 'APP_FILL_BLANK') {
      open.fillBlank.push({ question, answer: String(answer ?? '') });
      positions.fillBlank.push(index);
    } else if (question.type === 'TRANSLATION') {
      open.translation.push({ question, answer: String(answer ?? '') });
      positions.translation.push(index);
    } else if (question.type === 'JUMBLED') {
      open.jumbled.push({ question, answer: Array.isArray(answer) ? answer : [] });
      positions.jumbled.push(index);
    }
  });
  return { answers: open, positions: [...positions.fillBlank, ...positions.translation, ...positions.jumbled] };
}
