// The questionnaire's steps in order, which of them the answers so far show, and where the
// learner is in it.
import type { OnboardingData } from './onboardingData';

export const STEP_IDS = [
  'splash',
  'landing',
  'reason',
  'speaking',
  'reading',
  'writing-interest',
  'proof',
  'goal',
  'pace',
  'realistic',
  'competition',
  'context',
  'done',
  'building',
  'completed-plan',
  'notifications',
  'auth',
] as const;

export type StepId = (typeof STEP_IDS)[number];

/** Steps that play by themselves and are passed over when going back. */
const TRANSIENT_STEPS: ReadonlySet<StepId> = new Set(['splash', 'building']);
/** Steps without the back button and progress bar. */
const OPENING_STEPS: ReadonlySet<StepId> = new Set(['splash', 'landing']);

export interface StepContext {
  /** A learner who is already signed in has no account to create. */
  signedIn: boolean;
}

export const isStepId = (value: unknown): value is StepId => STEP_IDS.includes(value as StepId);
export const isTransientStep = (step: StepId) => TRANSIENT_STEPS.has(step);
export const showsNavigation = (step: StepId) => !OPENING_STEPS.has(step);

function isVisible(step: StepId, data: OnboardingData, context: StepContext): boolean {
  if (step === 'writing-interest') return data.readingLevel === 'none' || data.readingLevel === 'beginner';
  if (step === 'auth') return !context.signedIn;
  return true;
}

export function visibleSteps(data: OnboardingData, context: StepContext): StepId[] {
  return STEP_IDS.filter((step) => isVisible(step, data, context));
}

/** The next visible step, or null after the last one (the questionnaire is finished). */
export function nextStep(current: StepId, data: OnboardingData, context: StepContext): StepId | null {
  const after = STEP_IDS.slice(STEP_IDS.indexOf(current) + 1);
  return after.find((step) => isVisible(step, data, context)) ?? null;
}

/** The previous visible step that stays on screen, or null at the start. */
export function previousStep(current: StepId, data: OnboardingData, context: StepContext): StepId | null {
  const before = STEP_IDS.slice(0, STEP_IDS.indexOf(current)).reverse();
  return before.find((step) => isVisible(step, data, context) && !isTransientStep(step)) ?? null;
}

/** The share of the questionnaire done, never below a sliver so the bar is always seen. */
export function stepProgress(current: StepId, data: OnboardingData, context: StepContext): number {
  const steps = visibleSteps(data, context);
  return Math.max(0.06, (steps.indexOf(current) + 1) / steps.length);
}

/** Where a saved questionnaire resumes: its step while the answers still show it, else the first visible step. */
export function resumeStep(saved: StepId | undefined, data: OnboardingData, context: StepContext): StepId {
  const steps = visibleSteps(data, context);
  return saved !== undefined && steps.includes(saved) ? saved : steps[0]!;
}

/**
 * The answers that count for the plan: an answer kept from a step that the other answers now
 * hide (writing interest after the reading level went up) is left out.
 */
export function countedAnswers(data: OnboardingData): OnboardingData {
  if (isVisible('writing-interest', data, { signedIn: false })) return data;
  const { writingInterest: _hidden, ...counted } = data;
  return counted;
}
