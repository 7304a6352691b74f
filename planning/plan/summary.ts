import type { LearnerFields } from '../../learner';
import type { FocusWeights, TaskCategory } from './categories';
import { buildLearnerPlan, type Baseline, type Intensity, type TimeBudget } from './learnerPlan';
import { buildPlanPreview, type PreviewTask } from './preview';

/** What the learner document keeps of the plan when onboarding finishes (`onboardingPlan`). */
export interface StoredPlanSummary {
  dailyMinutes: TimeBudget;
  recommendedTimeBudget: TimeBudget;
  intensity: Intensity;
  needsWriting: boolean;
  wantsThaiScript: boolean;
  avoidsThaiScript: boolean;
  startsWithAlphabet: boolean;
  allowsStories: boolean;
  target: string;
  targetMonths: number | null;
  targetDays: number | null;
  focusWeights: FocusWeights;
  blockedTaskCategories: TaskCategory[];
  recommendedTaskCategories: TaskCategory[];
  baseline: Baseline;
  rationale: string[];
  previewTasks: PreviewTask[];
  previewTotalEstimatedMinutes: number;
  previewTotalPotentialPoints: number;
}

export function summarizeLearnerPlan(learner: LearnerFields, now: Date = new Date()): StoredPlanSummary {
  const plan = buildLearnerPlan(learner);
  const preview = buildPlanPreview(learner, now);
  return {
    dailyMinutes: plan.dailyMinutes,
    recommendedTimeBudget: plan.recommendedTimeBudget,
    intensity: plan.intensity,
    needsWriting: plan.choices.writingInterest === 'invested',
    wantsThaiScript: plan.wantsThaiScript,
    avoidsThaiScript: plan.avoidsThaiScript,
    startsWithAlphabet: plan.startsWithAlphabet,
    allowsStories: plan.allowsStories,
    target: plan.choices.learningGoal ?? 'personal',
    targetMonths: plan.targetMonths,
    targetDays: plan.targetDays,
    focusWeights: plan.focusWeights,
    blockedTaskCategories: plan.blockedTaskCategories,
    recommendedTaskCategories: plan.recommendedTaskCategories,
    baseline: plan.baseline,
    rationale: plan.rationale,
    previewTasks: preview.tasks,
    previewTotalEstimatedMinutes: preview.totalEstimatedMinutes,
    previewTotalPotentialPoints: preview.totalPotentialPoints,
  };
}
