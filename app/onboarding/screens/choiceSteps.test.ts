import { describe, expect, it } from 'vitest';
import { ENGLISH_STRINGS } from '../../../base/i18n/stringsLoader';
import { LEARNING_GOALS, PREVIEW_TASKS, REASONS } from '../../../planning/plan';
import { BUILDING_CHECKS } from '../building';
import { capitalized, CHOICE_STEPS } from './choiceSteps';

// Keys the screens build from answers, which the string table check cannot see in the code.
describe('onboarding strings built from answers', () => {
  it('has an English text for every one', () => {
    const keys = [
      ...Object.values(CHOICE_STEPS).flatMap((step) => [step!.titleKey, ...step!.choices.flatMap((choice) => [choice.titleKey, choice.subtitleKey ?? choice.titleKey])]),
      ...REASONS.map((reason) => `onboardingV2ProofReason${capitalized(reason)}`),
      ...LEARNING_GOALS.map((goal) => `onboardingV2Goal${capitalized(goal)}`),
      ...BUILDING_CHECKS.map((_, i) => `onboardingV2BuildingCheck${i + 1}`),
      ...Object.values(PREVIEW_TASKS).flatMap((task) => [task.titleKey, task.descriptionKey]),
    ];
    expect(keys.length).toBeGreaterThan(40);
    expect(keys.filter((key) => !(key in ENGLISH_STRINGS))).toEqual([]);
  });
});
