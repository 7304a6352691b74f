// Today's plan: a time budget filled with concrete tasks (due reviews, the next steps of the
// current lesson, favourite skills) sized by fixed estimates and ordered by priority.
import type { LessonTab } from '../../base/routes/queryParams';
import { dayKey } from '../../cloud';
import { exerciseCountOf, type Lesson } from '../../course/lesson';
import { isLessonCompleted, isWorksheetDone, lessonMasteryPercent } from '../../course/progress';
import { worksheetProgress, type LearnerFields } from '../../learner';
import type { TaskCategory } from './categories';
import { buildLearnerPlan, type TimeBudget } from './learnerPlan';
import { COMPLETION_BONUS, optionalTaskOrder, type TaskPriority } from './preview';

/** The skill screen a task opens. */
export type SkillType = 'review' | 'reading' | 'conversation' | 'culture' | 'writing' | 'stories';

export interface PlanTask {
  /** Category, then the lesson for lesson tasks, then the day key of the day it was made. */
  id: string;
  category: TaskCategory;
  estimatedMinutes: number;
  priority: TaskPriority;
  points: number;
  lessonId?: string;
  lessonTab?: LessonTab;
  skillType?: SkillType;
  /** `vocabCount` for review and flashcards, `exerciseCount` (exercises left) for the worksheet. */
  meta?: { vocabCount?: number; exerciseCount?: number };
}

export interface TodaysPlan {
  timeBudget: TimeBudget;
  tasks: PlanTask[];
  generatedAt: number;
  totalEstimatedMinutes: number;
  /** Task points plus the budget's completion bonus. */
  totalPotentialPoints: number;
}

/** What a plan is made from: the learner, the course in order, their personal lessons and due words. */
export interface PlanInputs {
  learner: LearnerFields;
  courseLessons: readonly Lesson[];
  customLessons: readonly Lesson[];
  dueCount: number;
  now: Date;
  /** Categories whose screens exist; a plan never sends the learner to one that is not ready. */
  readyCategories?: ReadonlySet<TaskCategory>;
}

/** Skills whose screens are not built yet (alphabet, writing, conversation, culture, stories) stay out. */
export const READY_CATEGORIES: ReadonlySet<TaskCategory> = new Set(['review', 'flashcards', 'worksheet', 'listening_speaking', 'test']);

const TASKS: Readonly<Record<TaskCategory, { minutes: number; points: number; priority: TaskPriority; tab?: LessonTab; skill?: SkillType }>> = {
  review: { minutes: 20, points: 35, priority: 'high', skill: 'review' },
  flashcards: { minutes: 10, points: 30, priority: 'medium', tab: 'vocabulary' },
  worksheet: { minutes: 12, points: 40, priority: 'medium', tab: 'worksheet' },
  listening_speaking: { minutes: 8, points: 25, priority: 'medium', tab: 'listeningSpeaking' },
  test: { minutes: 15, points: 50, priority: 'high', tab: 'test' },
  conversation: { minutes: 15, points: 40, priority: 'medium', skill: 'conversation' },
  culture: { minutes: 10, points: 30, priority: 'low', skill: 'culture' },
  writing: { minutes: 10, points: 30, priority: 'low', skill: 'writing' },
  stories: { minutes: 20, points: 60, priority: 'low', skill: 'stories' },
  reading: { minutes: 10, points: 25, priority: 'low', skill: 'reading' },
  alphabet: { minutes: 10, points: 25, priority: 'high', skill: 'reading' },
};

const PRIORITY_ORDER: readonly TaskPriority[] = ['critical', 'high', 'medium', 'low'];
const MAX_REVIEW_MINUTES = 20;
const MIN_MINUTES_FOR_MORE = 10;
const EXTRA_PICKS: Readonly<Record<TimeBudget, number>> = { 15: 0, 30: 1, 60: 2, 90: 3 };

/** The day key at the end of a task identifier; null when it carries none. */
export function taskDay(taskId: string): string | null {
  const tail = taskId.slice(-10);
  return /^\d{4}-\d{2}-\d{2}$/.test(tail) ? tail : null;
}

function makeTask(category: TaskCategory, day: string, lesson?: Lesson, overrides: Partial<PlanTask> = {}): PlanTask {
  const spec = TASKS[category];
  return {
    id: lesson ? `${category}-${lesson.id}-${day}` : `${category}-${day}`,
    category,
    estimatedMinutes: spec.minutes,
    priority: spec.priority,
    points: spec.points,
    ...(lesson && { lessonId: lesson.id, lessonTab: spec.tab }),
    ...(spec.skill && { skillType: spec.skill }),
    ...overrides,
  };
}

function reviewTask(due: number, budget: TimeBudget, day: string): PlanTask {
  return makeTask('review', day, undefined, {
    estimatedMinutes: Math.min(MAX_REVIEW_MINUTES, Math.ceil(due / 5), budget),
    priority: due >= 10 ? 'critical' : 'high',
    meta: { vocabCount: due },
  });
}

function sortTasks(tasks: readonly PlanTask[]): PlanTask[] {
  const rank = (task: PlanTask) => (task.category === 'review' ? -1 : PRIORITY_ORDER.indexOf(task.priority));
  // Array sort is stable: tasks of one rank keep their order.
  return [...tasks].sort((a, b) => rank(a) - rank(b));
}

/** The current lesson and, with several untested personal lessons, one extra. */
function pickLessons(inputs: PlanInputs): { current: Lesson | null; extra: Lesson | null } {
  const { learner } = inputs;
  const untestedCustom = inputs.customLessons.filter((lesson) => !isLessonCompleted(learner, lesson.id));
  const nextCourse = inputs.courseLessons.find((lesson) => !isLessonCompleted(learner, lesson.id)) ?? null;
  const fewCustom = untestedCustom.length === 1 || untestedCustom.length === 2;
  return {
    current: fewCustom ? untestedCustom[0]! : (nextCourse ?? untestedCustom[0] ?? null),
    extra: nextCourse && untestedCustom.length > 2 ? untestedCustom[0]! : null,
  };
}

function flashcardsTask(lesson: Lesson, mastery: number, day: string): PlanTask {
  const vocabCount = lesson.contentSummary?.vocabularyWords.length ?? lesson.vocabulary.length;
  return makeTask('flashcards', day, lesson, { priority: mastery < 50 ? 'critical' : mastery < 80 ? 'high' : 'medium', meta: { vocabCount } });
}

/** Builds a plan for one budget, task by task, as long as the minutes last. */
class PlanBuilder {
  readonly tasks: PlanTask[] = [];
  remaining: number;

  constructor(
    private readonly inputs: PlanInputs,
    private readonly ready: ReadonlySet<TaskCategory>,
    budget: TimeBudget,
  ) {
    this.remaining = budget;
  }

  fits(task: PlanTask): boolean {
    return this.ready.has(task.category) && task.estimatedMinutes <= this.remaining;
  }

  add(task: PlanTask): void {
    if (!this.ready.has(task.category)) return;
    this.tasks.push(task);
    this.remaining -= task.estimatedMinutes;
  }

  has(category: TaskCategory, lessonId?: string): boolean {
    return this.tasks.some((task) => task.category === category && (lessonId === undefined || task.lessonId === lessonId));
  }

  /** The lesson's next steps in order; `limit` counts the first four kinds of step. */
  addLessonTasks(lesson: Lesson, day: string, limit = Infinity): void {
    const { learner } = this.inputs;
    const mastery = lessonMasteryPercent(lesson, learner);
    const mastered = mastery === 100;
    const submissions = worksheetProgress(learner)[lesson.id] ?? {};
    const done = isWorksheetDone(lesson, submissions);
    const exerciseCount = Math.max(0, exerciseCountOf(lesson) - Object.keys(submissions).length);
    const hasListening = lesson.contentSummary?.hasListeningSpeaking ?? lesson.listeningSpeaking !== null;
    let added = 0;
    const step = (wanted: boolean, make: () => PlanTask) => {
      if (!wanted || added >= limit) return;
      const task = make();
      if (!this.fits(task)) return;
      this.add(task);
      added += 1;
    };
    const worksheet = () => makeTask('worksheet', day, lesson, { priority: Object.keys(submissions).length === 0 ? 'high' : 'medium', meta: { exerciseCount } });
    step(!mastered, () => flashcardsTask(lesson, mastery, day));
    step(mastery >= 90 && !done, worksheet);
    step(mastered && !done && !this.has('worksheet', lesson.id), worksheet);
    step(mastered && done && hasListening, () => makeTask('listening_speaking', day, lesson));
    // The test is the last step: the limit counts only the steps before it.
    if (mastered && done && !isLessonCompleted(learner, lesson.id) && added < limit) {
      const test = makeTask('test', day, lesson);
      if (this.fits(test)) this.add(test);
    }
  }
}

/** Today's plan for a budget. */
export function generateTodaysPlan(inputs: PlanInputs, budget: TimeBudget): TodaysPlan {
  const { learner, now, dueCount } = inputs;
  const ready = inputs.readyCategories ?? READY_CATEGORIES;
  const day = dayKey(now);
  const learnerPlan = buildLearnerPlan(learner);
  const blocked = new Set(learnerPlan.blockedTaskCategories);
  const allowed = (category: TaskCategory) => ready.has(category) && !blocked.has(category) && learnerPlan.focusWeights[category] > 0;
  const plan = new PlanBuilder(inputs, ready, budget);

  if (dueCount > 0) plan.add(reviewTask(dueCount, budget, day));

  const { current, extra } = pickLessons(inputs);
  if (current && plan.remaining > 0) plan.addLessonTasks(current, day);
  if (extra && plan.remaining > 0) plan.addLessonTasks(extra, day, 1);

  if (learnerPlan.startsWithAlphabet && allowed('alphabet') && !plan.has('alphabet') && plan.remaining >= MIN_MINUTES_FOR_MORE) {
    plan.add(makeTask('alphabet', day));
  }

  const optional = optionalTaskOrder(learnerPlan.focusWeights, now.getDay()).filter(allowed);
  const walk = (picks: number) => {
    if (picks === 0 || plan.remaining < MIN_MINUTES_FOR_MORE) return;
    let added = 0;
    for (const category of optional) {
      if (added === picks) break;
      const task = makeTask(category, day);
      if (plan.has(category) || !plan.fits(task)) continue;
      plan.add(task);
      added += 1;
    }
  };
  walk(EXTRA_PICKS[budget]);
  if (budget >= 90) walk(2);

  if (current && plan.remaining >= MIN_MINUTES_FOR_MORE && !plan.has('flashcards')) {
    const mastery = lessonMasteryPercent(current, learner);
    if (mastery < 80) plan.add(flashcardsTask(current, mastery, day));
  }

  return withTotals(sortTasks(plan.tasks), budget, now.getTime());
}

/** A plan around a task list, with its totals. */
export function withTotals(tasks: PlanTask[], budget: TimeBudget, generatedAt: number): TodaysPlan {
  return {
    timeBudget: budget,
    tasks,
    generatedAt,
    totalEstimatedMinutes: tasks.reduce((sum, task) => sum + task.estimatedMinutes, 0),
    totalPotentialPoints: tasks.reduce((sum, task) => sum + task.points, 0) + COMPLETION_BONUS[budget],
  };
}

/**
 * The budgets worth offering among these plans (smallest budget first): each one's plan must take
 * longer than the last one offered, starting above `minutes`. A bigger budget that brings no more
 * work would only pay a bigger bonus for the same tasks.
 */
export function growingBudgets(plans: readonly TodaysPlan[], minutes = -1): TimeBudget[] {
  const offered: TimeBudget[] = [];
  let longest = minutes;
  for (const plan of plans) {
    if (plan.totalEstimatedMinutes <= longest) continue;
    offered.push(plan.timeBudget);
    longest = plan.totalEstimatedMinutes;
  }
  return offered;
}

/**
 * A frozen task list with each review task recomputed for the words due now. A review task whose
 * words have all been reviewed keeps its minutes, so that it is still done by its timer.
 */
export function refreshDynamicPlanTasks(tasks: readonly PlanTask[], dueCount: number, budget: TimeBudget): PlanTask[] {
  const refreshed = tasks.map((task) => {
    if (task.category !== 'review' || dueCount <= 0) return task;
    const day = taskDay(task.id) ?? dayKey();
    return { ...reviewTask(dueCount, budget, day), id: task.id };
  });
  return sortTasks(refreshed);
}
