import type { LearnerFields } from '../../learner';
import type { TaskCategory } from './categories';
import { buildLearnerPlan, TIME_BUDGETS, type Intensity, type TimeBudget } from './learnerPlan';

export type TaskPriority = 'critical' | 'high' | 'medium' | 'low';
const PRIORITY_ORDER: readonly TaskPriority[] = ['critical', 'high', 'medium', 'low'];

export type PreviewCategory = 'flashcards' | 'alphabet' | 'conversation' | 'culture' | 'writing' | 'stories';

export interface PreviewTask {
  id: string;
  category: PreviewCategory;
  minutes: number;
  priority: TaskPriority;
  points: number;
  /** Interface string keys; the screen shows them in the learner's language. */
  titleKey: string;
  descriptionKey: string;
}

export interface PlanPreview {
  timeBudget: TimeBudget;
  dailyMinutes: TimeBudget;
  intensity: Intensity;
  tasks: PreviewTask[];
  totalEstimatedMinutes: number;
  totalPotentialPoints: number;
  /** The budgets above this one. */
  upgradeOptions: TimeBudget[];
}

const task = (category: PreviewCategory, minutes: number, priority: TaskPriority, points: number, titleKey: string, descriptionKey: string): PreviewTask => ({
  id: `preview-${category}`,
  category,
  minutes,
  priority,
  points,
  titleKey,
  descriptionKey,
});

export const PREVIEW_TASKS: Readonly<Record<PreviewCategory, PreviewTask>> = {
  flashcards: task('flashcards', 10, 'critical', 30, 'planTaskFlashcardsFallbackTitle', 'planPreviewFlashcardsDescription'),
  alphabet: task('alphabet', 10, 'high', 25, 'planTaskAlphabetTitle', 'planTaskAlphabetDescription'),
  conversation: task('conversation', 15, 'medium', 40, 'planTaskConversationTitle', 'planTaskConversationDescription'),
  culture: task('culture', 10, 'low', 30, 'planTaskCultureTitle', 'planTaskCultureDescription'),
  writing: task('writing', 10, 'low', 30, 'planTaskWritingTitle', 'planTaskWritingDescription'),
  stories: task('stories', 20, 'low', 60, 'planTaskStoriesTitle', 'planTaskStoriesDescription'),
};

const OPTIONAL_CATEGORIES = ['conversation', 'culture', 'writing', 'stories', 'alphabet'] as const;
type OptionalCategory = (typeof OPTIONAL_CATEGORIES)[number];
const EXTRA_PICKS: Readonly<Record<TimeBudget, number>> = { 15: 0, 30: 1, 60: 2, 90: 3 };
const MIN_MINUTES_FOR_MORE = 10;

/** The bonus for finishing a whole day's plan of each budget. */
export const COMPLETION_BONUS: Readonly<Record<TimeBudget, number>> = { 15: 25, 30: 50, 60: 100, 90: 150 };

/**
 * The optional categories, heaviest first. A small bonus that rotates with the weekday (Sunday 0)
 * varies the order of near-equal categories from day to day.
 */
export function optionalTaskOrder(weights: Readonly<Record<OptionalCategory, number>>, weekday: number): OptionalCategory[] {
  const score = (category: OptionalCategory) => weights[category] + ((weekday + OPTIONAL_CATEGORIES.indexOf(category)) % 5) * 0.04;
  return [...OPTIONAL_CATEGORIES].sort((a, b) => score(b) - score(a));
}

/** A sample day for the plan, as the end of the questionnaire shows it; `now` picks the day's rotation. */
export function buildPlanPreview(learner: LearnerFields, now: Date = new Date()): PlanPreview {
  const plan = buildLearnerPlan(learner);
  const budget = plan.recommendedTimeBudget;
  const weights = plan.focusWeights;
  const blocked = new Set<TaskCategory>(plan.blockedTaskCategories);
  const allowed = (category: PreviewCategory) => !blocked.has(category) && weights[category] > 0;

  const tasks: PreviewTask[] = [];
  let remaining: number = budget;
  const tryAdd = (category: PreviewCategory): boolean => {
    const candidate = PREVIEW_TASKS[category];
    if (tasks.some((existing) => existing.category === category) || candidate.minutes > remaining) return false;
    tasks.push(candidate);
    remaining -= candidate.minutes;
    return true;
  };

  tryAdd('flashcards');
  if (plan.startsWithAlphabet && allowed('alphabet')) tryAdd('alphabet');

  const optional = optionalTaskOrder(weights, now.getDay()).filter(allowed);

  const picks = EXTRA_PICKS[budget];
  if (picks > 0 && remaining >= MIN_MINUTES_FOR_MORE) {
    let added = 0;
    for (const category of optional) {
      if (added === picks) break;
      if (tryAdd(category)) added += 1;
    }
  }
  if (budget === 90) {
    for (const category of optional) {
      if (remaining < MIN_MINUTES_FOR_MORE) break;
      tryAdd(category);
    }
  }

  const sorted = PRIORITY_ORDER.flatMap((priority) => tasks.filter((entry) => entry.priority === priority));
  return {
    timeBudget: budget,
    dailyMinutes: budget,
    intensity: plan.intensity,
    tasks: sorted,
    totalEstimatedMinutes: sorted.reduce((sum, entry) => sum + entry.minutes, 0),
    totalPotentialPoints: sorted.reduce((sum, entry) => sum + entry.points, 0) + COMPLETION_BONUS[budget],
    upgradeOptions: TIME_BUDGETS.filter((option) => option > budget),
  };
}
