export { TASK_CATEGORIES, type FocusWeights, type TaskCategory } from './categories';
export {
  CHOICE_FIELDS,
  LEARNING_GOALS,
  LEVELS,
  OFFERED_LEVELS,
  REASONS,
  WRITING_INTERESTS,
  readOnboardingChoices,
  validChoices,
  type LearningGoal,
  type Level,
  type OnboardingChoices,
  type Reason,
  type WritingInterest,
} from './choices';
export { NO_TIMEFRAME, PACE_OPTIONS, initialWheelPace, parsePace, paceToMonths, recommendedPace, type PaceOption } from './pace';
export {
  INTENSITY,
  TIME_BUDGETS,
  buildLearnerPlan,
  recommendedTimeBudget,
  roundToBudget,
  type Baseline,
  type Intensity,
  type LearnerPlan,
  type TimeBudget,
} from './learnerPlan';
export { COMPLETION_BONUS, PREVIEW_TASKS, buildPlanPreview, optionalTaskOrder, type PlanPreview, type PreviewCategory, type PreviewTask, type TaskPriority } from './preview';
export { summarizeLearnerPlan, type StoredPlanSummary } from './summary';
export { READY_CATEGORIES, generateTodaysPlan, refreshDynamicPlanTasks, taskDay, type PlanTask, type SkillType, type TodaysPlan } from './todaysPlan';
export { createDayRecordStore, type DayRecord } from './dayRecords';
export { TODAYS_PLAN, createTodaysPlanService, type TodaysPlanService, type TodaysPlanState } from './todaysPlanService';
