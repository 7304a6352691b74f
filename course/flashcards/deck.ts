// Which cards a flashcard run deals: the lesson's words not yet mastered, a few due words from
// other lessons, or for the review lesson its due words alone.
import { REVIEW_LESSON_ID } from '../lessonIds';
import type { Lesson, VocabularyItem } from '../lesson';
import { shuffled, type Random } from '../worksheet/shuffle';
import { nowInSeconds, reviewCardsForLesson, STREAK_LEVELS, wholeStreak, type LessonUnits, type ReviewSchedule } from '../../vocabulary/review';

export const DECK_SIZE = 7;
export const REVIEW_CARDS_PER_DECK = 3;

export interface Deck {
  cards: readonly VocabularyItem[];
  /** Word → its lesson, for the cards drawn from other lessons. */
  reviewLessons: ReadonlyMap<string, string>;
  /** Each card's streak when the run started; 0 for a new word. */
  streaks: Readonly<Record<string, number>>;
}

export interface DeckRequest {
  lesson: Lesson;
  starredOnly: boolean;
  schedule: ReviewSchedule;
  /** The course with the lessons of due words loaded. */
  units: readonly LessonUnits[];
  customLessons: readonly Lesson[];
  starred: readonly string[];
  random?: Random;
  now?: number;
}

export function buildDeck({ lesson, starredOnly, schedule, units, customLessons, starred, random = Math.random, now = nowInSeconds() }: DeckRequest): Deck {
  const isStarred = new Set(starred);
  const streakOf = (thai: string) => wholeStreak(schedule[thai]?.streak);
  const due = (lessonId: string, limit: number) => reviewCardsForLesson(schedule, units, lessonId, customLessons, starred, limit, now);

  let cards: VocabularyItem[];
  let review: ReturnType<typeof due> = [];
  if (lesson.id === REVIEW_LESSON_ID) {
    review = due(lesson.id, DECK_SIZE).filter((card) => !starredOnly || isStarred.has(card.item.thai));
    cards = shuffled(
      review.map(({ item }) => item),
      random,
    );
  } else {
    const candidates = lesson.vocabulary.filter((item) => !starredOnly || isStarred.has(item.thai));
    const unmastered = candidates.filter((item) => streakOf(item.thai) < STREAK_LEVELS.MASTERED);
    const pool = unmastered.length > 0 ? unmastered : candidates;
    if (starredOnly) {
      cards = shuffled(pool, random).slice(0, DECK_SIZE);
    } else {
      // A due word this lesson also teaches is dealt as one of its own words, never twice.
      const own = new Set(lesson.vocabulary.map(({ thai }) => thai));
      review = due(lesson.id, REVIEW_CARDS_PER_DECK).filter((card) => !own.has(card.item.thai));
      const picked = shuffled(pool, random).slice(0, Math.min(DECK_SIZE - review.length, pool.length));
      cards = shuffled([...picked, ...review.map(({ item }) => item)], random);
    }
  }
  return {
    cards,
    reviewLessons: new Map(review.map((card) => [card.item.thai, card.lessonId])),
    streaks: Object.fromEntries(cards.map(({ thai }) => [thai, streakOf(thai)])),
  };
}
