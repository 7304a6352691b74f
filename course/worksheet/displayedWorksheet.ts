// The worksheet as shown: the lesson's items in order, with one exercise of an earlier lesson
// slipped in as review, drawn anew each time the worksheet opens.
import type { Lesson, WorksheetItem } from '../lesson';
import { compareLessonIds, unitOfLessonId } from '../lessonIds';
import { isExercise, type ExerciseItem } from './grading';
import { pick, type Random } from './shuffle';

export interface DisplayedItem {
  item: WorksheetItem;
  /** Where the item stands in the lesson's worksheet (notes counted); null for the review item. */
  lessonPosition: number | null;
}

const FIRST_LESSON = '1.0';

/** The exercises of the lessons in memory that come before this one in the course. */
export function earlierExercises(lessonId: string, lessonsInMemory: readonly Lesson[]): ExerciseItem[] {
  if (lessonId === FIRST_LESSON || unitOfLessonId(lessonId) === null) return [];
  return lessonsInMemory
    .filter((other) => unitOfLessonId(other.id) !== null && compareLessonIds(other.id, lessonId) < 0)
    .flatMap((other) => other.worksheet.filter(isExercise));
}

export function displayWorksheet(lesson: Lesson, lessonsInMemory: readonly Lesson[], random: Random): DisplayedItem[] {
  const items: DisplayedItem[] = lesson.worksheet.map((item, lessonPosition) => ({ item, lessonPosition }));
  const review = pick(earlierExercises(lesson.id, lessonsInMemory), random);
  if (!review) return items;
  const exercisePositions = items.flatMap((shown, index) => (isExercise(shown.item) ? [index] : []));
  const before = pick(exercisePositions, random) ?? items.length;
  items.splice(before, 0, { item: review, lessonPosition: null });
  return items;
}
