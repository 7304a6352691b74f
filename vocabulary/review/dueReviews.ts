// Which words are due for review, and the cards made of them: for the review lesson, the due
// badge and the review cards slipped into a lesson's flashcards.
import type { Lesson, VocabularyItem } from '../../course/lesson';
import { lessonVocabulary, type ReviewSchedule } from './progress';
import { isLearnedStreak, nowInSeconds } from './streaks';

/** What the selections read of the course: its units' lessons, in catalog order. */
export interface LessonUnits {
  readonly lessons: readonly Lesson[];
}

/** A review card: the word's vocabulary item and the lesson it was found in. */
export interface ReviewCard {
  item: VocabularyItem;
  lessonId: string;
}

/**
 * Thai word → its vocabulary item and lesson: the extra (personal) lessons first, then every
 * course lesson in catalog order; the first occurrence of a word wins.
 */
export function vocabularyIndex(units: readonly LessonUnits[], extraLessons: readonly Lesson[] = []): Map<string, ReviewCard> {
  const index = new Map<string, ReviewCard>();
  for (const lesson of [...extraLessons, ...units.flatMap((unit) => unit.lessons)]) {
    for (const item of lesson.vocabulary) if (!index.has(item.thai)) index.set(item.thai, { item, lessonId: lesson.id });
  }
  return index;
}

/** Words due at `now` (whole seconds), earliest first; learned words and entries without a due time never are. */
export function dueWords(schedule: ReviewSchedule, now: number = nowInSeconds()): string[] {
  const limit = Math.floor(now);
  return Object.entries(schedule)
    .filter(([, entry]) => typeof entry.dueAt === 'number' && Number.isFinite(entry.dueAt) && entry.dueAt <= limit && !isLearnedStreak(entry.streak))
    .sort(([, a], [, b]) => a.dueAt! - b.dueAt!)
    .map(([word]) => word);
}

/** The vocabulary items of the due words the lessons know, in due order; at most `limit` when given. */
export function dueReviewItems(
  schedule: ReviewSchedule,
  units: readonly LessonUnits[],
  extraLessons: readonly Lesson[] = [],
  limit?: number,
  now: number = nowInSeconds(),
): VocabularyItem[] {
  const index = vocabularyIndex(units, extraLessons);
  const items = dueWords(schedule, now).flatMap((word) => index.get(word)?.item ?? []);
  return limit === undefined ? items : items.slice(0, Math.max(0, limit));
}

/** How many due words occur in the word lists of the units' lessons or of the extra lessons. */
export function dueReviewCount(schedule: ReviewSchedule, units: readonly LessonUnits[], extraLessons: readonly Lesson[] = [], now: number = nowInSeconds()): number {
  const known = new Set([...extraLessons, ...units.flatMap((unit) => unit.lessons)].flatMap((lesson) => lessonVocabulary(lesson).map(({ thai }) => thai)));
  return dueWords(schedule, now).filter((word) => known.has(word)).length;
}

/**
 * Up to `limit` due cards from lessons other than `lessonId` (that lesson's own words are its
 * deck already); with starred words given, those come first. Each group keeps due order.
 */
export function reviewCardsForLesson(
  schedule: ReviewSchedule,
  units: readonly LessonUnits[],
  lessonId: string,
  extraLessons: readonly Lesson[] = [],
  starredWords: readonly string[] = [],
  limit = 3,
  now: number = nowInSeconds(),
): ReviewCard[] {
  if (limit <= 0) return [];
  const index = vocabularyIndex(units, extraLessons);
  const cards = dueWords(schedule, now).flatMap((word) => {
    const card = index.get(word);
    return card && card.lessonId !== lessonId ? [card] : [];
  });
  const starred = new Set(starredWords);
  const ordered = starred.size === 0 ? cards : [...cards.filter((card) => starred.has(card.item.thai)), ...cards.filter((card) => !starred.has(card.item.thai))];
  return ordered.slice(0, limit);
}
