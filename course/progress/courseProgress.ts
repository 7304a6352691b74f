// What counts as progress in the course, derived from the learner document: completed lessons
// and units, passed units, vocabulary mastery, finished worksheets and the next lesson. Nothing
// is locked by these rules; they only decide labels and suggestions.
import { reviewSchedule, testScores, unitTestScores, type LearnerFields } from '../../learner';
import type { CatalogUnit } from '../catalogUnits';
import { exerciseCountOf, type Lesson } from '../lesson';
import type { LessonSubmissions } from './worksheetProgress';

/** Streaks count towards mastery up to this many right answers in a row. */
const MASTERY_STREAK = 3;

/** Any stored test score, however low, completes the lesson. */
export function isLessonCompleted(learner: LearnerFields, lessonId: string): boolean {
  return Object.hasOwn(testScores(learner), lessonId);
}

export function isUnitCompleted(learner: LearnerFields, unit: Pick<CatalogUnit, 'lessons'>): boolean {
  return unit.lessons.length > 0 && unit.lessons.every((lesson) => isLessonCompleted(learner, lesson.id));
}

export function isUnitPassed(learner: LearnerFields, unitId: number): boolean {
  return Object.hasOwn(unitTestScores(learner), String(unitId));
}

/** The lesson's words: the summary's list when the lesson has one, else its vocabulary. */
export function lessonVocabulary(lesson: Lesson): readonly string[] {
  return lesson.contentSummary?.vocabularyWords ?? lesson.vocabulary.map((item) => item.thai);
}

/** How far the lesson's words are learned, 0–100: each word counts its streak up to 3; 100 without words. */
export function lessonMasteryPercent(lesson: Lesson, learner: LearnerFields): number {
  const words = lessonVocabulary(lesson);
  if (words.length === 0) return 100;
  const schedule = reviewSchedule(learner);
  const earned = words.reduce((sum, word) => sum + Math.min(schedule[word]?.streak ?? 0, MASTERY_STREAK), 0);
  return Math.min(100, Math.max(0, Math.round((earned / (MASTERY_STREAK * words.length)) * 100)));
}

export function isLessonMastered(lesson: Lesson, learner: LearnerFields): boolean {
  return lessonMasteryPercent(lesson, learner) === 100;
}

/** As many stored submissions as the lesson has exercises, whatever their results. */
export function isWorksheetDone(lesson: Lesson, submissions: LessonSubmissions): boolean {
  return Object.keys(submissions).length >= exerciseCountOf(lesson);
}

/** The first lesson in course order that is not completed; null when all are. */
export function nextLesson(learner: LearnerFields, lessonsInOrder: readonly Lesson[]): Lesson | null {
  return lessonsInOrder.find((lesson) => !isLessonCompleted(learner, lesson.id)) ?? null;
}

/** A learner with a test score or a scheduled word has something to review. */
export function hasCourseHistory(learner: LearnerFields): boolean {
  return Object.keys(testScores(learner)).length > 0 || Object.keys(reviewSchedule(learner)).length > 0;
}
