// The choice steps: which answer each one records and the strings of its choices.
import { LEARNING_GOALS, OFFERED_LEVELS, REASONS, WRITING_INTERESTS } from '../../../planning/plan';
import type { StepId } from '../steps';

export interface ChoiceStepDefinition {
  field: 'reason' | 'speakingLevel' | 'readingLevel' | 'writingInterest' | 'learningGoal';
  titleKey: string;
  choices: ReadonlyArray<{ value: string; titleKey: string; subtitleKey?: string }>;
}

/** An answer as it appears inside a string key: `living` → `Living`. */
export const capitalized = (value: string) => value[0]!.toUpperCase() + value.slice(1);

const withSubtitles = (prefix: string, values: readonly string[]) =>
  values.map((value) => ({ value, titleKey: `${prefix}${capitalized(value)}`, subtitleKey: `${prefix}${capitalized(value)}Subtitle` }));

export const CHOICE_STEPS: Partial<Record<StepId, ChoiceStepDefinition>> = {
  reason: {
    field: 'reason',
    titleKey: 'onboardingV2WhyTitle',
    choices: REASONS.map((value) => ({ value, titleKey: `onboardingV2Why${capitalized(value)}` })),
  },
  speaking: { field: 'speakingLevel', titleKey: 'onboardingV2SpeakTitle', choices: withSubtitles('onboardingV2Speak', OFFERED_LEVELS) },
  reading: { field: 'readingLevel', titleKey: 'onboardingV2ReadingTitle', choices: withSubtitles('onboardingV2Reading', OFFERED_LEVELS) },
  'writing-interest': { field: 'writingInterest', titleKey: 'onboardingV2WritingTitle', choices: withSubtitles('onboardingV2Writing', WRITING_INTERESTS) },
  goal: { field: 'learningGoal', titleKey: 'onboardingV2GoalTitle', choices: withSubtitles('onboardingV2Goal', LEARNING_GOALS) },
};
