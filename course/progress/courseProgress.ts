// What counts as progress in the course, derived from the learner document: completed lessons
// and units, passed units, vocabulary mastery, finished worksheets and the next lesson. Nothing
// is locked by these rules; they only decide labels and suggestions.
import { reviewSchedule, testScores, unitTestScores, type LearnerFields } from '../../learner';
import { lessonVocabulary, masteryPercent } from '../../vocabulary/review';
import type { CatalogUnit } from '../catalogUnits';
import { exerciseCountOf, type Lesson } from '../lesson';
import type { LessonSubmissions } from './worksheetProgress';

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

/** How far the lesson's words are learned, 0–100, by the review schedule's mastery rule. */
export function lessonMasteryPercent(lesson: Lesson, learner: LearnerFields): number {
  return masteryPercent(lessonVocabulary(lesson), reviewSchedule(learner));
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
