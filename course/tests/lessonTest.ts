// A lesson test: what it is made of (the model's questions, or the course's own when no model
// is configured), how it is graded, and where its score goes.
import { localizedText, type Lesson } from '../lesson';
import { shuffled } from '../worksheet/shuffle';
import { buildCourseLessonTest } from './courseTest';
import { generateLessonTest } from './generatedTest';
import { seededRandom } from './seededRandom';
import { gradeQuestion, isRetakeAvailable, lessonTestScore, type LessonScore, type QuestionResult } from './testGrading';
import type { TestAnswer, TestQuestion } from './testQuestions';
import type { LessonAttemptKind, SavedLessonScore } from './testResults';
import type { RunQuestion, TestRunOptions } from './testRun';
import { LESSON_TEST } from './testQuestions';
import type { TestAttemptContext } from './testAttemptContext';
import { buildVocabularyQuestions } from './vocabularyQuestions';

export interface LessonTestOptions extends TestAttemptContext {
  lesson: Lesson;
  /** The lessons before this one in its unit, in full; read only for a test built from the course. */
  earlierLessons(): Promise<readonly Lesson[]>;
  /** What is stored for this lesson. */
  previousScore: number | undefined;
  retakeUsed: boolean;
}

export interface LessonTestOutcome {
  questions: readonly TestQuestion[];
  answers: readonly (TestAnswer | undefined)[];
  results: QuestionResult[];
  score: LessonScore;
  retake: boolean;
  /** Whether the score is scaled to 100 (a part was left out). */
  scaled: boolean;
  /** What was stored; null when nothing could be (not signed in, or the write failed). */
  saved: SavedLessonScore | null;
}

/** A test without the model's listening dialogue counts its points out of 100 all the same. */
export const isScaledTest = (options: Pick<LessonTestOptions, 'model' | 'speech'>) => options.model === null || !options.speech;

/** Whether this attempt is the retake; a lesson whose retake is spent (or was not offered) has none. */
export function lessonAttemptKind(previousScore: number | undefined, retakeUsed: boolean): 'first' | 'retake' | null {
  if (previousScore === undefined) return 'first';
  return isRetakeAvailable(previousScore, retakeUsed) ? 'retake' : null;
}

async function prepareLessonTest(options: LessonTestOptions, onRetry: () => void): Promise<RunQuestion[]> {
  const { lesson, model, languageCode, romanized, translate, seed } = options;
  if (!model) {
    const questions = buildCourseLessonTest(lesson, await options.earlierLessons(), { languageCode, romanized, translate, seed });
    return questions.map((question) => ({ question }));
  }
  const random = seededRandom(seed);
  const vocabulary = buildVocabularyQuestions(lesson.vocabulary, { languageCode, romanized, translate, random, ...LESSON_TEST.vocabulary });
  const generated = await generateLessonTest(localizedText(lesson.title, languageCode), lesson.vocabulary, { model, languageCode, languageName: options.languageName, romanized, onRetry }, options.speech);
  const questions: TestQuestion[] = [...shuffled([...vocabulary, ...generated.application], random), ...(generated.listening ? [generated.listening] : [])];
  return questions.map((question) => ({ question }));
}

export function lessonTestRunOptions(options: LessonTestOptions, kind: 'first' | 'retake'): TestRunOptions<LessonTestOutcome> {
  const scaled = isScaledTest(options);
  return {
    prepare: (onRetry) => prepareLessonTest(options, onRetry),
    async grade(runQuestions, answers) {
      const questions = runQuestions.map(({ question }) => question);
      const results = questions.map((question, index) => gradeQuestion(question, answers[index]));
      const retake = kind === 'retake';
      const score = lessonTestScore(questions, results, { scaled, retake });
      const saved = await saveScore(options, score.score, kind);
      return { questions, answers, results, score, retake, scaled, saved };
    },
  };
}

/** Stores a score; a failure is logged and the results are shown all the same. */
export async function saveScore(options: Pick<LessonTestOptions, 'uid' | 'lesson' | 'results'>, score: number, kind: LessonAttemptKind): Promise<SavedLessonScore | null> {
  if (!options.uid) return null;
  try {
    return await options.results.saveLessonTestScore(options.uid, options.lesson.id, score, kind);
  } catch (error) {
    console.warn('Failed to save the test score:', error);
    return null;
  }
}
