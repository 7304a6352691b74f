import { describe, expect, it } from 'vitest';
import { buildPlanPreview, optionalTaskOrder } from './preview';
import { buildLearnerPlan } from './learnerPlan';
import { summarizeLearnerPlan } from './summary';

// A Sunday and a Monday, at noon local time.
const SUNDAY = new Date(2024, 0, 7, 12);
const MONDAY = new Date(2024, 0, 8, 12);

const LIVING_LEARNER = {
  onboardingChoices: { reason: 'living', learningGoal: 'personal', pace: '12', speakingLevel: 'none', readingLevel: 'none', writingInterest: 'invested' },
};
const MEDIA_EXPERT = {
  onboardingChoices: { reason: 'media', learningGoal: 'expert', pace: '6', speakingLevel: 'intermediate', readingLevel: 'intermediate' },
};

const ids = (preview: { tasks: { id: string }[] }) => preview.tasks.map((task) => task.id);

describe('plan preview', () => {
  it.each([
    // 30 minutes: flash cards and the alphabet, then one extra that still fits (conversation needs 15)
    ['the living learner', LIVING_LEARNER, 30, ['preview-flashcards', 'preview-alphabet', 'preview-writing'], 30, 30 + 25 + 30 + 50, [60, 90]],
    // 90 minutes: three picks by weight, then whatever still fits, sorted by priority
    [
      'an expert who loves Thai media',
      MEDIA_EXPERT,
      90,
      ['preview-flashcards', 'preview-alphabet', 'preview-conversation', 'preview-culture', 'preview-stories', 'preview-writing'],
      75,
      30 + 25 + 40 + 30 + 60 + 30 + 150,
      [],
    ],
    // 15 minutes: flash cards only; the alphabet would not fit
    ['a survival visitor on a short trip', { onboardingChoices: { learningGoal: 'survival', reason: 'visiting', pace: '1w' } }, 15, ['preview-flashcards'], 10, 30 + 25, [30, 60, 90]],
    // 60 minutes, script skipped: two picks among conversation and culture only
    [
      'a partner who skips the script',
      { onboardingChoices: { learningGoal: 'expert', pace: '9', writingInterest: 'skip', reason: 'dating' } },
      60,
      ['preview-flashcards', 'preview-conversation', 'preview-culture'],
      35,
      30 + 40 + 30 + 100,
      [90],
    ],
  ])('%s', (_name, learner, budget, taskIds, minutes, points, upgrades) => {
    const preview = buildPlanPreview(learner, SUNDAY);
    expect(preview.timeBudget).toBe(budget);
    expect(preview.dailyMinutes).toBe(budget);
    expect(ids(preview)).toEqual(taskIds);
    expect(preview.totalEstimatedMinutes).toBe(minutes);
    expect(preview.totalPotentialPoints).toBe(points);
    expect(preview.upgradeOptions).toEqual(upgrades);
  });

  it('never plans more minutes than the budget', () => {
    for (const learner of [LIVING_LEARNER, MEDIA_EXPERT, {}]) {
      for (const day of [SUNDAY, MONDAY]) {
        const preview = buildPlanPreview(learner, day);
        expect(preview.totalEstimatedMinutes).toBeLessThanOrEqual(preview.timeBudget);
        expect(new Set(ids(preview)).size).toBe(preview.tasks.length);
      }
    }
  });

  it('rotates near-equal optional categories with the weekday', () => {
    const equal = { conversation: 1, culture: 1, writing: 1, stories: 1, alphabet: 1 };
    expect(optionalTaskOrder(equal, 0)).toEqual(['alphabet', 'stories', 'writing', 'culture', 'conversation']);
    expect(optionalTaskOrder(equal, 1)).toEqual(['stories', 'writing', 'culture', 'conversation', 'alphabet']);
    expect(optionalTaskOrder(equal, 3)).toEqual(['culture', 'conversation', 'alphabet', 'stories', 'writing']);
    // A weight lead above the largest bonus (0.16) always wins.
    expect(optionalTaskOrder({ ...equal, conversation: 1.17 }, 0)[0]).toBe('conversation');
  });
});

describe('stored plan summary', () => {
  const summary = summarizeLearnerPlan(LIVING_LEARNER, SUNDAY);

  it('carries the plan, the flags and the preview', () => {
    expect(summary).toMatchObject({
      dailyMinutes: 30,
      recommendedTimeBudget: 30,
      intensity: 'steady',
      needsWriting: true,
      wantsThaiScript: true,
      avoidsThaiScript: false,
      startsWithAlphabet: true,
      allowsStories: false,
      target: 'personal',
      targetMonths: 12,
      targetDays: 360,
      blockedTaskCategories: ['stories'],
      previewTotalEstimatedMinutes: 30,
      previewTotalPotentialPoints: 135,
    });
    expect(summary.previewTasks.map((task) => task.category)).toEqual(['flashcards', 'alphabet', 'writing']);
    expect(summary.baseline).toEqual(buildLearnerPlan(LIVING_LEARNER).baseline);
  });

  it('defaults the target to "personal" and survives JSON', () => {
    const stored = summarizeLearnerPlan({}, SUNDAY);
    expect(stored.target).toBe('personal');
    expect(stored.needsWriting).toBe(false);
    expect(JSON.parse(JSON.stringify(stored))).toEqual(stored);
  });

  it('is read back as the legacy plan of a profile whose answers are gone', () => {
    const plan = buildLearnerPlan({ onboardingPlan: summary });
    expect(plan.dailyMinutes).toBe(30);
    expect(plan.rationale[0]).toBe('legacy stored onboarding plan');
    expect(plan.targetMonths).toBe(12);
  });
});
