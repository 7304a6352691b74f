// What an award writes, computed from the learner document as read. The transaction and the
// offline fallback share these plans, so both paths write the same values; counters change by
// atomic increments, never by absolute values that a stale cached copy could have computed.
import { increment, weekId, type DocumentData } from '../../cloud';
import type { LearnerFields } from '../../learner';
import { nextStreak, streakDays } from './streakRules';
import { effectiveWeeklyMultiplier } from './weeklyMultiplier';

/** The outcome of `addPoints`: filled in on the first award of a day, empty otherwise. */
export interface StreakResult {
  streakBonus?: number;
  newStreak?: number;
  freezeUsed?: boolean;
}

export interface AwardPlan<T> {
  /** The learner-document update (public fields are mirrored by the writer); null writes nothing. */
  update: DocumentData | null;
  result: T;
}

export const PAGE_VIEW_POINTS = 5;

/** Points added to the lifetime total and, multiplied, to the current week. */
function pointsUpdate(learner: LearnerFields, points: number, now: Date): DocumentData {
  const today = streakDays(now).today;
  const weekly = Math.round(points * effectiveWeeklyMultiplier(learner, today));
  return { totalPoints: increment(points), weeklyPoints: { [weekId(now)]: increment(weekly) } };
}

/** An award: the streak step on the first award of a day, its bonus, the weekly multiplier. */
export function planAward(learner: LearnerFields, points: number, now: Date): AwardPlan<StreakResult> {
  const days = streakDays(now);
  const step = nextStreak(learner, days);
  const total = points + (step?.bonus ?? 0);
  const update: DocumentData = { ...pointsUpdate(learner, total, now), lastActivityDate: days.today };
  if (!step) return { update, result: {} };

  update.currentStreak = step.streak;
  const longest = learner.longestStreak;
  if (typeof longest !== 'number' || step.streak > longest) update.longestStreak = step.streak;
  if (step.freezeUsed) {
    update.streakFreeze = false;
    update.streakFreezeUsedDate = step.freezeDate;
  }
  const result: StreakResult = { newStreak: step.streak, freezeUsed: step.freezeUsed };
  if (step.bonus > 0) result.streakBonus = step.bonus;
  return { update, result };
}

/** The "<item id>:<page>" key of a reading page. */
export function readingPageKey(itemId: string, page: number | string): string {
  return `${itemId}:${page}`;
}

/**
 * The first view of a reading page earns its points once. It leaves `lastActivityDate` and the
 * streak alone: were it to move the date to today, the day's next award would take the streak
 * as already counted and a broken streak would survive unreset.
 */
export function planPageView(learner: LearnerFields, pageKey: string, now: Date): AwardPlan<boolean> {
  const viewed = learner.readingPagesViewed;
  if (typeof viewed === 'object' && viewed !== null && (viewed as Record<string, unknown>)[pageKey] === true) {
    return { update: null, result: false };
  }
  return {
    update: { ...pointsUpdate(learner, PAGE_VIEW_POINTS, now), readingPagesViewed: { [pageKey]: true } },
    result: true,
  };
}
