// Points and streaks as features use them.
export { POINTS, createPointsService, END_STREAK_COST, PROFILE_MISSING, STREAK_FREEZE_COST, type PointsService } from './pointsService';
export type { StreakResult } from './awardPlans';
export { streakBonus } from './streakRules';
export { clampMultiplier, effectiveWeeklyMultiplier } from './weeklyMultiplier';
export { checkStreakOnSignIn, type BrokenStreak } from './signInStreakCheck';
export {
  POINTS_STATE,
  createPointsState,
  currentWeekPoints,
  usePointsState,
  type LearnerPoints,
  type PointsState,
  type PointsStateStore,
} from './pointsState';
export { POINTS_TOASTS, createPointsToasts, type PointsToasts } from './pointsToasts';
export { PointsToast } from './PointsToast';
export { StreakCelebration } from './StreakCelebration';
