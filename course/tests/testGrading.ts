// Literal grading of test answers and the arithmetic of scores, retakes, regrades and points.
// Scores are whole numbers from 0 to 100, and a stored score never goes down.
import type { UnitTestResult } from '../../learner';
import { LESSON_TEST, questionPoints, type TestAnswer, type TestQuestion } from './testQuestions';

/** A retake counts at most this many points. */
export const RETAKE_CAP = 80;
/** A retake is offered when the first score was at most this. */
export const RETAKE_OFFERED_UP_TO = 80;
export const UNIT_PASS_MARK = 80;
export const PLACEMENT_PASS_MARK = 90;
export const UNIT_PASS_BONUS = 100;

export interface QuestionResult {
  correct: boolean;
  points: number;
}

const typed = (text: string) => text.trim().normalize('NFC');
const sameOrder = (given: readonly string[], expected: readonly string[]) =>
  given.length === expected.length && given.every((token, index) => token === expected[index]);

/** Exact grading: the chosen option, a listed answer, the exact order. */
export function gradeQuestion(question: TestQuestion, answer: TestAnswer | undefined): QuestionResult {
  switch (question.type) {
    case 'LISTENING': {
      const chosen = (answer ?? {}) as Readonly<Record<number, string>>;
      const right = question.questions.filter((item, index) => chosen[index] === item.correctAnswer).length;
      return { correct: right === question.questions.length, points: right * question.points };
    }
    case 'JUMBLED': {
      const correct = Array.isArray(answer) && sameOrder(answer, question.correctOrder);
      return { correct, points: correct ? question.points : 0 };
    }
    case 'APP_FILL_BLANK': {
      const correct = typeof answer === 'string' && question.accepted.some((accepted) => typed(accepted) === typed(answer));
      return { correct, points: correct ? question.points : 0 };
    }
    case 'TRANSLATION': {
      const given = typeof answer === 'string' ? typed(answer).toLowerCase() : null;
      const correct = given !== null && [question.correctAnswer, ...question.acceptableAnswers].some((accepted) => typed(accepted).toLowerCase() === given);
      return { correct, points: correct ? question.points : 0 };
    }
    default: {
      const correct = answer === question.correctAnswer;
      return { correct, points: correct ? question.points : 0 };
    }
  }
}

export const clampScore = (score: number) => Math.min(100, Math.max(0, Math.round(score)));

export interface LessonScore {
  /** Before the retake cap. */
  raw: number;
  score: number;
}

/**
 * The score of a lesson test: the points plus the bonus point; a test that leaves a part out
 * (built from the course, or without listening) is scaled to 100. A retake counts at most 80.
 */
export function lessonTestScore(questions: readonly TestQuestion[], results: readonly QuestionResult[], { scaled, retake }: { scaled: boolean; retake: boolean }): LessonScore {
  const awarded = results.reduce((sum, result) => sum + result.points, 0) + LESSON_TEST.bonus;
  const possible = questions.reduce((sum, question) => sum + questionPoints(question), 0) + LESSON_TEST.bonus;
  const raw = clampScore(scaled ? (awarded / possible) * 100 : awarded);
  return { raw, score: retake ? Math.min(raw, RETAKE_CAP) : raw };
}

/** The results once the regraded questions count as right with their full points. */
export function regradedResults(questions: readonly TestQuestion[], results: readonly QuestionResult[], nowCorrect: ReadonlySet<number>): QuestionResult[] {
  return results.map((result, index) => (nowCorrect.has(index) ? { correct: true, points: questionPoints(questions[index]!) } : result));
}

/** The stored score after an attempt or a regrade: never lower than before. */
export function storedLessonScore(previous: number | undefined, score: number): number {
  return previous === undefined ? clampScore(score) : Math.max(previous, clampScore(score));
}

/** Points are the rise of the stored score: the whole score the first time, the gain after. */
export function lessonTestPoints(previous: number | undefined, stored: number): number {
  return Math.max(0, stored - (previous ?? 0));
}

export function lessonTestPointsLabel(lessonId: string, kind: 'first' | 'retake' | 'regrade'): string {
  return `Lesson ${lessonId} Test${kind === 'retake' ? ' (Retake)' : kind === 'regrade' ? ' Regrade' : ''}`;
}

/** A retake is offered once, after a first score of at most 80. */
export function isRetakeAvailable(score: number | undefined, retakeUsed: boolean): boolean {
  return score !== undefined && !retakeUsed && score <= RETAKE_OFFERED_UP_TO;
}

export function unitPercent(awarded: number, possible: number): number {
  return possible > 0 ? clampScore((awarded / possible) * 100) : 0;
}

export function unitPassMark(allLessonsTested: boolean): number {
  return allLessonsTested ? UNIT_PASS_MARK : PLACEMENT_PASS_MARK;
}

export interface UnitOutcome {
  passed: boolean;
  /** Whether this result replaces the stored one. */
  store: boolean;
  points: number;
  passBonus: boolean;
}

/**
 * A pass is stored when it beats the stored result; it earns the rise in percent, plus 100 the
 * first time the unit is passed at the current pass mark. A failing attempt stores nothing.
 */
export function unitTestOutcome(previous: UnitTestResult | undefined, percent: number, passMark: number): UnitOutcome {
  if (percent < passMark) return { passed: false, store: false, points: 0, passBonus: false };
  const passBonus = previous === undefined || previous.score < passMark;
  const rise = Math.max(0, percent - (previous?.score ?? 0));
  return { passed: true, store: previous === undefined || percent > previous.score, points: rise + (passBonus ? UNIT_PASS_BONUS : 0), passBonus };
}

export function unitTestPointsLabel(unit: number, placement: boolean, passBonus: boolean): string {
  return `Unit ${unit} Test${placement ? ' (Placement)' : ''}${passBonus ? ' (Pass Bonus)' : ''}`;
}
