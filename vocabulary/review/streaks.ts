// The review schedule's rules: how an answer moves a word's streak, what the streak means, and
// when the word is due again. Pure: no storage, no clock unless one is passed.
import type { ReviewEntry } from '../../learner';

/** The streaks that name a level; 9 and above is learned and never due again. */
export const STREAK_LEVELS = { LEARNING: 1, ALMOST: 2, MASTERED: 3, LEARNED: 9 } as const;

export type StreakCategory = 'new' | 'learning' | 'almost' | 'mastered';

/** Seconds until the next review, by streak; a learned streak uses the last row. */
export const REVIEW_INTERVALS_S = [14_400, 28_800, 86_400, 259_200, 604_800, 1_209_600, 2_592_000, 7_776_000, 15_552_000] as const;

/** A stored streak as a whole number of at least 0; anything that is not a number counts 0. */
export function wholeStreak(streak: unknown): number {
  return typeof streak === 'number' && Number.isFinite(streak) ? Math.max(0, Math.floor(streak)) : 0;
}

/** A right answer adds one; a wrong answer starts over at 1, whatever the streak was. */
export function nextStreak(current: number | null | undefined, wasRight: boolean): number {
  return wasRight ? wholeStreak(current) + 1 : STREAK_LEVELS.LEARNING;
}

/** Known well enough to turn the card meaning-first. */
export function isKnownStreak(streak: number | null | undefined): boolean {
  return wholeStreak(streak) >= STREAK_LEVELS.ALMOST;
}

export function isLearnedStreak(streak: unknown): boolean {
  return wholeStreak(streak) >= STREAK_LEVELS.LEARNED;
}

/** A missing or zero streak is a new word. */
export function streakCategory(streak: number | null | undefined): StreakCategory {
  const whole = wholeStreak(streak);
  if (whole === 0) return 'new';
  if (whole >= STREAK_LEVELS.MASTERED) return 'mastered';
  return whole === STREAK_LEVELS.ALMOST ? 'almost' : 'learning';
}

export const nowInSeconds = (): number => Math.floor(Date.now() / 1000);

/** When a word with this (new) streak is next due, in whole seconds since 1970. */
export function nextReviewAt(streak: number, now: number = nowInSeconds()): number {
  const index = isLearnedStreak(streak) ? REVIEW_INTERVALS_S.length - 1 : Math.min(wholeStreak(streak), REVIEW_INTERVALS_S.length - 1);
  return now + REVIEW_INTERVALS_S[index]!;
}

/** A schedule entry as stored: a whole streak of at least 0, and a whole due time or null. */
export function makeScheduleEntry(lessonId: string, streak: number, dueAt: number | null | undefined): ReviewEntry {
  return {
    lessonId,
    streak: wholeStreak(streak),
    dueAt: typeof dueAt === 'number' && Number.isFinite(dueAt) ? Math.max(0, Math.floor(dueAt)) : null,
  };
}
