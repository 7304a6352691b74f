import { describe, expect, it } from 'vitest';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { clearProgress, readProgress, saveProgress, saveProgressStep } from './progress';
import { countedAnswers, nextStep, previousStep, resumeStep, stepProgress, visibleSteps } from './steps';

const SIGNED_OUT = { signedIn: false };
const SIGNED_IN = { signedIn: true };

describe('step visibility', () => {
  it('asks about writing only while the learner reads little or nothing', () => {
    expect(visibleSteps({ readingLevel: 'beginner' }, SIGNED_OUT)).toContain('writing-interest');
    expect(visibleSteps({ readingLevel: 'none' }, SIGNED_OUT)).toContain('writing-interest');
    expect(visibleSteps({ readingLevel: 'intermediate' }, SIGNED_OUT)).not.toContain('writing-interest');
    expect(visibleSteps({}, SIGNED_OUT)).not.toContain('writing-interest');
  });

  it('leaves out account creation for a signed-in learner, who finishes after the reminders', () => {
    expect(visibleSteps({}, SIGNED_IN)).not.toContain('auth');
    expect(nextStep('notifications', {}, SIGNED_IN)).toBeNull();
    expect(nextStep('notifications', {}, SIGNED_OUT)).toBe('auth');
    expect(nextStep('auth', {}, SIGNED_OUT)).toBeNull();
  });

  it('follows a change of the reading answer both ways', () => {
    expect(nextStep('reading', { readingLevel: 'intermediate' }, SIGNED_OUT)).toBe('proof');
    expect(nextStep('reading', { readingLevel: 'beginner' }, SIGNED_OUT)).toBe('writing-interest');
    expect(previousStep('proof', { readingLevel: 'intermediate' }, SIGNED_OUT)).toBe('reading');
    expect(previousStep('proof', { readingLevel: 'beginner' }, SIGNED_OUT)).toBe('writing-interest');
  });

  it('counts a writing answer only while its step is shown, and keeps it for a way back', () => {
    const answers = { readingLevel: 'intermediate', writingInterest: 'skip' } as const;
    expect(countedAnswers(answers)).toEqual({ readingLevel: 'intermediate' });
    expect(countedAnswers({ ...answers, readingLevel: 'beginner' })).toEqual({ readingLevel: 'beginner', writingInterest: 'skip' });
  });

  it('passes over the transient steps going back', () => {
    expect(previousStep('completed-plan', {}, SIGNED_OUT)).toBe('done');
    expect(previousStep('landing', {}, SIGNED_OUT)).toBeNull();
    expect(nextStep('splash', {}, SIGNED_OUT)).toBe('landing');
    expect(nextStep('done', {}, SIGNED_OUT)).toBe('building');
  });

  it('shows progress as the position among visible steps, never below 6 %', () => {
    const steps = visibleSteps({ readingLevel: 'none' }, SIGNED_OUT);
    expect(steps).toHaveLength(17);
    expect(stepProgress('splash', { readingLevel: 'none' }, SIGNED_OUT)).toBeCloseTo(0.06);
    expect(stepProgress('reason', { readingLevel: 'none' }, SIGNED_OUT)).toBeCloseTo(3 / 17);
    expect(stepProgress('reason', { readingLevel: 'expert' }, SIGNED_OUT)).toBeCloseTo(3 / 16);
    expect(stepProgress('auth', { readingLevel: 'none' }, SIGNED_OUT)).toBe(1);
  });
});

describe('saved progress', () => {
  const store = () => {
    const area = memoryArea();
    return createSettingsStore([() => area]);
  };

  it('resumes at the saved step with the saved answers', () => {
    const settings = store();
    saveProgress(settings, 'goal', { reason: 'living', readingLevel: 'none', writingInterest: 'invested' }, new Date('2025-03-01T10:00:00Z'));
    const saved = readProgress(settings)!;
    expect(saved).toEqual({ stepId: 'goal', data: { reason: 'living', readingLevel: 'none', writingInterest: 'invested' } });
    expect(resumeStep(saved.stepId, saved.data, SIGNED_OUT)).toBe('goal');
    expect(settings.getJson(SETTINGS_KEYS.ONBOARDING_V2)).toMatchObject({ savedAt: '2025-03-01T10:00:00.000Z' });
  });

  it('resumes at the first visible step when the saved step is hidden by the answers', () => {
    const settings = store();
    saveProgress(settings, 'writing-interest', { readingLevel: 'expert' });
    const saved = readProgress(settings)!;
    expect(resumeStep(saved.stepId, saved.data, SIGNED_OUT)).toBe('splash');
    expect(resumeStep('auth', {}, SIGNED_IN)).toBe('splash');
    expect(resumeStep(undefined, {}, SIGNED_OUT)).toBe('splash');
  });

  it('never writes the e-mail address, the password or unknown values', () => {
    const settings = store();
    const answers = { reason: 'media', pace: '2y', learnerContext: 'Bangkok', email: 'a@b.c', password: 'secret1', speakingLevel: 'fluent' };
    saveProgress(settings, 'auth', answers as never);
    const raw = settings.getRaw(SETTINGS_KEYS.ONBOARDING_V2)!;
    expect(raw).not.toContain('a@b.c');
    expect(raw).not.toContain('secret1');
    expect(readProgress(settings)!.data).toEqual({ reason: 'media', pace: '2y', learnerContext: 'Bangkok' });
  });

  it.each([
    ['not JSON', '{"stepId":'],
    ['not an object', '[1,2]'],
    ['without answers', '{"stepId":"goal"}'],
    ['with answers of the wrong shape', '{"stepId":"goal","data":"reason"}'],
  ])('ignores a record that is %s', (_name, raw) => {
    const settings = store();
    settings.setRaw(SETTINGS_KEYS.ONBOARDING_V2, raw);
    expect(readProgress(settings)).toBeNull();
  });

  it('keeps the answers of a record whose step is unknown, and moves the step for the sign-in screen', () => {
    const settings = store();
    settings.setRaw(SETTINGS_KEYS.ONBOARDING_V2, '{"stepId":"intro","data":{"learningGoal":"fluent"}}');
    expect(readProgress(settings)).toEqual({ stepId: undefined, data: { learningGoal: 'fluent' } });
    saveProgressStep(settings, 'reason');
    expect(readProgress(settings)).toEqual({ stepId: 'reason', data: { learningGoal: 'fluent' } });
    clearProgress(settings);
    expect(readProgress(settings)).toBeNull();
    settings.setRaw(SETTINGS_KEYS.ONBOARDING_V2, 'not json');
    saveProgressStep(settings, 'landing');
    expect(readProgress(settings)).toEqual({ stepId: 'landing', data: {} });
  });
});
