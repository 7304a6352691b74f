import { describe, expect, it } from 'vitest';
import { createSettingsStore, memoryArea } from '../settings/settingsStore';
import { saveOnboardingStep } from './onboardingProgress';

describe('onboarding progress from the sign-in route', () => {
  it('moves to a step and keeps the answers; starts empty when nothing (or garbage) was saved', () => {
    const area = memoryArea();
    const settings = createSettingsStore([() => area]);
    area.setItem('orvana-onboarding-v2', JSON.stringify({ stepId: 'goal', data: { learningGoal: 'travel' }, savedAt: 1 }));
    saveOnboardingStep(settings, 'reason', 5);
    expect(settings.getJson('orvana-onboarding-v2')).toEqual({ stepId: 'reason', data: { learningGoal: 'travel' }, savedAt: 5 });
    area.setItem('orvana-onboarding-v2', 'not json');
    saveOnboardingStep(settings, 'landing', 6);
    expect(settings.getJson('orvana-onboarding-v2')).toEqual({ stepId: 'landing', data: {}, savedAt: 6 });
  });
});
