// The questionnaire's progress on this device ("orvana-onboarding-v2"), written after every
// change so that closing the window loses nothing.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { validOnboardingData, type OnboardingData } from './onboardingData';
import { isStepId, type StepId } from './steps';

export interface SavedProgress {
  stepId: StepId | undefined;
  data: OnboardingData;
}

/** The saved progress; null when there is none or it is unreadable. An unknown step keeps the answers. */
export function readProgress(settings: SettingsStore): SavedProgress | null {
  const record = settings.getJson<unknown>(SETTINGS_KEYS.ONBOARDING_V2);
  if (typeof record !== 'object' || record === null || Array.isArray(record)) return null;
  const { stepId, data } = record as Record<string, unknown>;
  if (typeof data !== 'object' || data === null || Array.isArray(data)) return null;
  return { stepId: isStepId(stepId) ? stepId : undefined, data: validOnboardingData(data) };
}

export function saveProgress(settings: SettingsStore, stepId: StepId, data: OnboardingData, now: Date = new Date()): void {
  settings.setJson(SETTINGS_KEYS.ONBOARDING_V2, { stepId, data: validOnboardingData(data), savedAt: now.toISOString() });
}

/** Moves the saved progress to a step and keeps its answers (the sign-in screen's way back in). */
export function saveProgressStep(settings: SettingsStore, stepId: StepId, now: Date = new Date()): void {
  saveProgress(settings, stepId, readProgress(settings)?.data ?? {}, now);
}

export function clearProgress(settings: SettingsStore): void {
  settings.remove(SETTINGS_KEYS.ONBOARDING_V2);
}
