// The review lesson's content: the learner's due words found in the course or their personal
// lessons, and five worksheet items drawn from the lessons they have a test score for.
import { testScores, type LearnerFields } from '../../learner';
import { dueReviewCount, dueReviewItems, type ReviewSchedule } from '../../vocabulary/review';
import type { CatalogUnit } from '../catalogUnits';
import type { Lesson, WorksheetItem } from '../lesson';
import { unitOfLessonId } from '../lessonIds';
import { buildReviewLesson } from '../specialLessons';
import { shuffled, type Random } from '../worksheet/shuffle';

export const REVIEW_WORKSHEET_ITEMS = 5;

/** The units with a tested lesson, whose items the review can only draw once they are loaded. */
export function unitsToLoad(learner: LearnerFields, units: readonly CatalogUnit[], isUnitLoaded: (unit: number) => boolean): number[] {
  const tested = new Set(Object.keys(testScores(learner)).map(unitOfLessonId));
  return units.map((unit) => unit.id).filter((unit) => tested.has(unit) && !isUnitLoaded(unit));
}

/** Five items at random from the exercises (not the notes) of full lessons with a test score. */
export function drawReviewWorksheet(learner: LearnerFields, lessons: readonly Lesson[], random: Random): WorksheetItem[] {
  const scores = testScores(learner);
  const pool = lessons.filter((lesson) => Object.hasOwn(scores, lesson.id) && lesson.worksheet.length > 0).flatMap((lesson) => lesson.worksheet.filter((item) => item.type !== 'CULTURAL_NOTE'));
  return shuffled(pool, random).slice(0, REVIEW_WORKSHEET_ITEMS);
}

export interface ReviewContent {
  lesson: Lesson;
  dueCount: number;
}

export function buildReviewContent(learner: LearnerFields, schedule: ReviewSchedule, units: readonly CatalogUnit[], customLessons: readonly Lesson[], random: Random): ReviewContent {
  const lessons = [...units.flatMap((unit) => unit.lessons), ...customLessons];
  return {
    lesson: buildReviewLesson(dueReviewItems(schedule, units, customLessons), drawReviewWorksheet(learner, lessons, random)),
    dueCount: dueReviewCount(schedule, units, customLessons),
  };
}
