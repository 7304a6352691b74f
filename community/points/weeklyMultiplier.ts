import type { LearnerFields } from '../../learner';

/** Rounded to one decimal and kept within 0.1 … 1; a non-finite value counts as 1. */
export function clampMultiplier(multiplier: number): number {
  if (!Number.isFinite(multiplier)) return 1;
  return Math.min(1, Math.max(0.1, Math.round(multiplier * 10) / 10));
}

function numberOr(value: unknown, fallback: number): number {
  return typeof value === 'number' ? value : fallback;
}

/**
 * The multiplier of weekly points today. A wheel result applies on the day of its spin only (and
 * may exceed 1); otherwise the learner's own baseline, or the stored value, clamped. A stored
 * boost above 1 never outlives its day.
 */
export function effectiveWeeklyMultiplier(learner: LearnerFields, today: string): number {
  const stored = numberOr(learner.weeklyPointsMultiplier, 1);
  if (learner.wheelSpinDate === today) return Number.isFinite(stored) ? stored : 1;
  if (typeof learner.manualWeeklyPointsMultiplier === 'number') return clampMultiplier(learner.manualWeeklyPointsMultiplier);
  return stored > 1 ? 1 : clampMultiplier(stored);
}
