// The questionnaire's answers as the learner document holds them, validated: anything outside
// a field's values counts as unanswered.
import { onboardingAnswers, type LearnerFields } from '../../learner';

export const REASONS = ['living', 'dating', 'visiting', 'media', 'other'] as const;
export const LEVELS = ['none', 'beginner', 'intermediate', 'advanced', 'expert'] as const;
/** The levels the questionnaire offers ("advanced" only arrives from older records). */
export const OFFERED_LEVELS = ['none', 'beginner', 'intermediate', 'expert'] as const;
export const WRITING_INTERESTS = ['skip', 'invested'] as const;
export const LEARNING_GOALS = ['survival', 'personal', 'fluent', 'expert'] as const;

export type Reason = (typeof REASONS)[number];
export type Level = (typeof LEVELS)[number];
export type WritingInterest = (typeof WRITING_INTERESTS)[number];
export type LearningGoal = (typeof LEARNING_GOALS)[number];

export interface OnboardingChoices {
  reason?: Reason;
  speakingLevel?: Level;
  readingLevel?: Level;
  writingInterest?: WritingInterest;
  learningGoal?: LearningGoal;
  /** "none", or weeks ("3w"), years ("1.5y") or a bare number of months. */
  pace?: string;
}

export const CHOICE_FIELDS = ['reason', 'speakingLevel', 'readingLevel', 'writingInterest', 'learningGoal', 'pace'] as const;

const PACE_PATTERN = /^(?:\d+(?:\.\d+)?|\.\d+)[wy]?$/;

const trimmedText = (value: unknown) => (typeof value === 'string' ? value.trim() : undefined);

function oneOf<T extends string>(values: readonly T[], value: unknown): T | undefined {
  const text = trimmedText(value);
  return values.includes(text as T) ? (text as T) : undefined;
}

/** A pace value as stored, trimmed; undefined when it has none of the four forms. */
export function validPace(value: unknown): string | undefined {
  const text = trimmedText(value);
  if (text === undefined) return undefined;
  return text === 'none' || PACE_PATTERN.test(text) ? text : undefined;
}

/** Validates one record of answers; unknown values are dropped. */
export function validChoices(record: Readonly<Record<string, unknown>>): OnboardingChoices {
  const choices: OnboardingChoices = {
    reason: oneOf(REASONS, record.reason),
    speakingLevel: oneOf(LEVELS, record.speakingLevel),
    readingLevel: oneOf(LEVELS, record.readingLevel),
    writingInterest: oneOf(WRITING_INTERESTS, record.writingInterest),
    learningGoal: oneOf(LEARNING_GOALS, record.learningGoal),
    pace: validPace(record.pace),
  };
  for (const field of CHOICE_FIELDS) if (choices[field] === undefined) delete choices[field];
  return choices;
}

/**
 * The valid answers of a learner document. The `onboardingChoices` object wins as a whole over
 * the older top-level fields, because those store the levels with "none" turned into "beginner".
 */
export function readOnboardingChoices(learner: LearnerFields): OnboardingChoices {
  return validChoices(onboardingAnswers(learner));
}
