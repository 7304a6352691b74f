import { useState } from 'react';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { OnboardingData } from './onboardingData';
import { readProgress, saveProgress } from './progress';
import { nextStep, previousStep, resumeStep, stepProgress, type StepContext, type StepId } from './steps';

export type Direction = 'forward' | 'backward';

interface Position {
  step: StepId;
  data: OnboardingData;
  direction: Direction;
}

/**
 * Where the learner is in the questionnaire and what they answered, saved on this device after
 * every change. `next` returns false after the last step: the caller finishes.
 */
export function useQuestionnaire(settings: SettingsStore, signedIn: boolean) {
  const [position, setPosition] = useState<Position>(() => {
    const saved = readProgress(settings);
    const data = saved?.data ?? {};
    return { step: resumeStep(saved?.stepId, data, { signedIn }), data, direction: 'forward' };
  });
  const { step, data, direction } = position;
  // The account step stays in the list while it is on screen, even once its account exists.
  const context: StepContext = { signedIn: signedIn && step !== 'auth' };

  const go = (to: StepId, next: OnboardingData, towards: Direction) => {
    setPosition({ step: to, data: next, direction: towards });
    saveProgress(settings, to, next);
  };

  return {
    step,
    data,
    direction,
    progress: stepProgress(step, data, context),
    answer(patch: Partial<OnboardingData>): void {
      go(step, { ...data, ...patch }, direction);
    },
    /** Records the patch and moves on; false after the last step, where the caller finishes. */
    next(patch: Partial<OnboardingData> = {}): boolean {
      const answers = { ...data, ...patch };
      const to = nextStep(step, answers, context);
      go(to ?? step, answers, to ? 'forward' : direction);
      return to !== null;
    },
    back(): void {
      const to = previousStep(step, data, context);
      if (to) go(to, data, 'backward');
    },
  };
}
