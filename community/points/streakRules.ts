import { dayKey } from '../../cloud';
import { learnerNumber, learnerText, type LearnerFields } from '../../learner';

/** bonus(s) = 5 × round(100 × (1 − e^(−s/15)) / 5): a multiple of 5 that approaches 100. */
export function streakBonus(streak: number): number {
  if (!Number.isFinite(streak) || streak <= 0) return 0;
  return 5 * Math.round((100 * (1 - Math.exp(-streak / 15))) / 5);
}

/**
 * The local calendar date `days` days from `date`. Counting calendar days (at local noon) rather
 * than subtracting 24-hour spans keeps the answer right across month ends and clock changes.
 */
export function shiftDays(date: Date, days: number): Date {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days, 12);
}

/** Today, yesterday and the day before yesterday as day keys. */
export interface StreakDays {
  today: string;
  yesterday: string;
  dayBeforeYesterday: string;
}

export function streakDays(now: Date): StreakDays {
  return { today: dayKey(now), yesterday: dayKey(shiftDays(now, -1)), dayBeforeYesterday: dayKey(shiftDays(now, -2)) };
}

export interface StreakStep {
  streak: number;
  bonus: number;
  freezeUsed: boolean;
  /** The missed day a freeze covered, when one was used. */
  freezeDate: string | null;
}

/**
 * What the first award of a new day does to the streak. Null when the learner already has an
 * award today: the streak is then left as it is.
 */
export function nextStreak(learner: LearnerFields, days: StreakDays): StreakStep | null {
  const last = learnerText(learner, 'lastActivityDate');
  if (last === days.today) return null;
  const streak = learnerNumber(learner, 'currentStreak');
  if (last === days.yesterday) return { streak: streak + 1, bonus: streakBonus(streak + 1), freezeUsed: false, freezeDate: null };
  if (last === days.dayBeforeYesterday && learner.streakFreeze === true) {
    return { streak: streak + 1, bonus: streakBonus(streak + 1), freezeUsed: true, freezeDate: days.yesterday };
  }
  if (last !== '' && streak > 1) return { streak: 1, bonus: streakBonus(1), freezeUsed: false, freezeDate: null };
  const kept = Math.max(1, streak);
  return { streak: kept, bonus: kept === 1 ? streakBonus(1) : 0, freezeUsed: false, freezeDate: null };
}

/**
 * True when the learner's streak of more than one day is already lost: the last award is older
 * than yesterday and no freeze covers the single missed day. The stored streak stays until the
 * next award resets it.
 */
export function isStreakBroken(learner: LearnerFields, days: StreakDays): boolean {
  const last = learnerText(learner, 'lastActivityDate');
  if (last === '' || last === days.today || last === days.yesterday) return false;
  if (last === days.dayBeforeYesterday && learner.streakFreeze === true) return false;
  return learnerNumber(learner, 'currentStreak') > 1;
}
