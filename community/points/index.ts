// Points and streaks as features use them.
export {
  addPoints,
  addReadingPoints,
  createPointsService,
  donateWeeklyPoints,
  endUserStreak,
  pointsService,
  purchaseStreakFreeze,
  trackReadingPageView,
  END_STREAK_COST,
  PROFILE_MISSING,
  STREAK_FREEZE_COST,
  type PointsService,
} from './pointsService';
export type { StreakResult } from './awardPlans';
export { streakBonus } from './streakRules';
export { clampMultiplier, effectiveWeeklyMultiplier } from './weeklyMultiplier';
export { weekPoints } from './learnerFields';
export { checkStreakOnSignIn, type BrokenStreak } from './signInStreakCheck';
export { currentWeekPoints, followLearnerPoints, pointsState, usePointsState, type LearnerPoints, type PointsState } from './pointsState';
export { pointsToasts, showPoints } from './pointsToasts';
export { PointsToast } from './PointsToast';
export { StreakCelebration } from './StreakCelebration';
