import { describe, expect, it } from 'vitest';
import type { LearnerFields } from '../../learner';
import { TASK_CATEGORIES } from './categories';
import type { TimeBudget } from './learnerPlan';
import { ALL_DONE, COURSE, lesson, MID_COURSE, NEW_LEARNER, READY_FOR_TEST } from './testing/planFixtures';
import { generateTodaysPlan, refreshDynamicPlanTasks, taskDay, type PlanInputs } from './todaysPlan';

// A Sunday noon, local time.
const NOW = new Date(2026, 11, 13, 12);
const DAY = '2026-12-13';

const inputs = (learner: LearnerFields, dueCount = 0, extra: Partial<PlanInputs> = {}): PlanInputs => ({
  learner,
  courseLessons: COURSE,
  customLessons: [],
  dueCount,
  now: NOW,
  ...extra,
});

/** A task as "category lesson minutes priority". */
const describeTasks = (input: PlanInputs, budget: TimeBudget) =>
  generateTodaysPlan(input, budget).tasks.map((task) => [task.category, task.lessonId ?? '-', task.estimatedMinutes, task.priority].join(' '));

describe('generating the plan', () => {
  it.each([
    ['a new learner, 15 min', NEW_LEARNER, 0, 15, ['flashcards 1.0 10 critical']],
    ['a new learner, 90 min: no skill tasks until their screens exist', NEW_LEARNER, 0, 90, ['flashcards 1.0 10 critical']],
    ['mid-course with 23 due words, 15 min', MID_COURSE, 23, 15, ['review - 5 critical', 'flashcards 1.1 10 medium']],
    ['mid-course with 23 due words, 30 min', MID_COURSE, 23, 30, ['review - 5 critical', 'worksheet 1.1 12 high', 'flashcards 1.1 10 medium']],
    ['mid-course with 150 due words, 15 min: the review takes the budget', MID_COURSE, 150, 15, ['review - 15 critical']],
    ['mid-course with 150 due words, 60 min: the review takes 20', MID_COURSE, 150, 60, ['review - 20 critical', 'worksheet 1.1 12 high', 'flashcards 1.1 10 medium']],
    ['mid-course with 4 due words, 30 min', MID_COURSE, 4, 30, ['review - 1 high', 'worksheet 1.1 12 high', 'flashcards 1.1 10 medium']],
    ['ready for the test, without a listening block', READY_FOR_TEST, 0, 30, ['test 1.1 15 high']],
    ['ready for the test, 15 min', READY_FOR_TEST, 0, 15, ['test 1.1 15 high']],
    ['everything done', ALL_DONE, 0, 60, []],
  ] as const)('%s', (_name, learner, due, budget, expected) => {
    expect(describeTasks(inputs(learner, due), budget)).toEqual(expected);
  });

  it('adds the listening step before the test when the lesson has one', () => {
    const course = [lesson('1.0', 20, 4), lesson('1.1', 20, 3, true)];
    expect(describeTasks(inputs(READY_FOR_TEST, 0, { courseLessons: course }), 30)).toEqual(['test 1.1 15 high', 'listening_speaking 1.1 8 medium']);
  });

  it('names each task by category, lesson and day, opening the right section', () => {
    const plan = generateTodaysPlan(inputs(MID_COURSE, 23), 30);
    expect(plan.tasks.map((task) => task.id)).toEqual([`review-${DAY}`, `worksheet-1.1-${DAY}`, `flashcards-1.1-${DAY}`]);
    expect(plan.tasks.map((task) => task.lessonTab ?? task.skillType)).toEqual(['review', 'worksheet', 'vocabulary']);
    expect(plan.tasks.map((task) => task.meta)).toEqual([{ vocabCount: 23 }, { exerciseCount: 3 }, { vocabCount: 20 }]);
    expect(plan.totalEstimatedMinutes).toBe(27);
    expect(plan.totalPotentialPoints).toBe(35 + 40 + 30 + 50);
    expect(taskDay(plan.tasks[1]!.id)).toBe(DAY);
  });

  it('with three untested personal lessons, works on the course lesson and gives the first personal lesson one task', () => {
    const custom = ['custom-1', 'custom-2', 'custom-3'].map((id) => lesson(id, 5, 2, false, true));
    expect(describeTasks(inputs(MID_COURSE, 0, { customLessons: custom }), 60)).toEqual([
      'flashcards custom-1 10 critical',
      'worksheet 1.1 12 high',
      'flashcards 1.1 10 medium',
    ]);
  });

  it('works on a single untested personal lesson before the course', () => {
    const custom = [lesson('custom-1', 5, 2, false, true)];
    expect(describeTasks(inputs(MID_COURSE, 0, { customLessons: custom }), 15)).toEqual(['flashcards custom-1 10 critical']);
  });

  describe('once every skill screen exists', () => {
    const everything = new Set(TASK_CATEGORIES);
    const reader = { onboardingChoices: { reason: 'media', learningGoal: 'expert', pace: '6', speakingLevel: 'intermediate', readingLevel: 'intermediate' } };
    const beginner = { onboardingChoices: { reason: 'living', learningGoal: 'personal', pace: '12', speakingLevel: 'none', readingLevel: 'none', writingInterest: 'invested' } };

    it.each([
      [15, 0],
      [30, 1],
      [60, 2],
      [90, 5],
    ] as const)('a budget of %d adds %d skill tasks', (budget, count) => {
      const plan = generateTodaysPlan(inputs({ ...reader, ...ALL_DONE }, 0, { readyCategories: everything }), budget);
      expect(plan.tasks).toHaveLength(count);
      expect(new Set(plan.tasks.map((task) => task.category)).size).toBe(count);
      expect(plan.totalEstimatedMinutes).toBeLessThanOrEqual(budget);
    });

    it('starts a learner of the alphabet on it after their lesson tasks', () => {
      expect(describeTasks(inputs(beginner, 0, { readyCategories: everything }), 30)[0]).toBe('flashcards 1.0 10 critical');
      expect(describeTasks(inputs(beginner, 0, { readyCategories: everything }), 30)).toContain('alphabet - 10 high');
    });

    it('never plans a category the learner blocked', () => {
      const skipsScript = { onboardingChoices: { ...reader.onboardingChoices, writingInterest: 'skip' }, ...ALL_DONE };
      const categories = generateTodaysPlan(inputs(skipsScript, 0, { readyCategories: everything }), 90).tasks.map((task) => task.category);
      expect(categories).toEqual(expect.arrayContaining(['conversation', 'culture']));
      expect(categories.some((category) => ['writing', 'stories', 'alphabet', 'reading'].includes(category))).toBe(false);
    });
  });
});

describe('refreshing a frozen plan', () => {
  const frozen = generateTodaysPlan(inputs(MID_COURSE, 23), 30).tasks;

  it('recomputes the review task for the words due now, keeping its identifier', () => {
    const refreshed = refreshDynamicPlanTasks(frozen, 150, 30);
    expect(refreshed[0]).toMatchObject({ id: `review-${DAY}`, estimatedMinutes: 20, priority: 'critical', meta: { vocabCount: 150 } });
    expect(refreshed.slice(1)).toEqual(frozen.slice(1));
  });

  it('keeps the review task as it was when no word is due any more', () => {
    expect(refreshDynamicPlanTasks(frozen, 0, 30)).toEqual(frozen);
  });
});
