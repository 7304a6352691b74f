import { SETTINGS_KEYS } from '../settings/keys';
import type { SettingsStore } from '../settings/settingsStore';

interface OnboardingProgress {
  stepId: string;
  data: Record<string, unknown>;
  savedAt: number;
}

/** Points saved onboarding progress at a step, keeping the answers given so far. */
export function saveOnboardingStep(settings: SettingsStore, stepId: string, now: number = Date.now()): void {
  const saved = settings.getJson<Partial<OnboardingProgress>>(SETTINGS_KEYS.ONBOARDING_V2);
  const data = saved && typeof saved.data === 'object' && saved.data !== null ? saved.data : {};
  settings.setJson(SETTINGS_KEYS.ONBOARDING_V2, { stepId, data, savedAt: now } satisfies OnboardingProgress);
}
