// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_KEYS } from '../../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../../base/settings/settingsStore';
import { useLocalServices } from '../../../cloud/testing/localServices';
import { createUserProfileService, learnerRef, SESSION, type SessionService } from '../../../learner';
import { testServices } from '../../../utils/testing/testServices';
import { click, enterValue, useTestRoot } from '../../../utils/testing/testRoot';
import { createProfileCache } from '../../session/profileCache';
import { createSessionService } from '../../session/sessionService';
import { readProgress, saveProgress } from '../progress';
import type { OnboardingData } from '../onboardingData';
import type { StepId } from '../steps';
import { OnboardingExperience } from './OnboardingExperience';

const cloud = useLocalServices('onboarding-experience');
const area = memoryArea();
const settings = createSettingsStore([() => area]);
const services = testServices({ settings });
let session: SessionService;
beforeAll(() => {
  const opener = async () => cloud();
  const profiles = createUserProfileService({ cloud: opener, settings, isOnline: () => true, deviceInfo: () => ({ platform: 'desktop', appLanguage: 'en' }), offerDownload: () => undefined });
  session = services.provide(SESSION, createSessionService({ cloud: opener, profiles, cache: createProfileCache(settings), settings, cookies: () => '', isOnline: () => true }));
});

const view = useTestRoot(() => services);
const container = view.container;
let completed: number;

/** Lets the start-up frame, the account service and the session answer inside act. */
const settle = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 40)));

async function mount() {
  view.render(<OnboardingExperience onSignIn={() => undefined} onComplete={() => void (completed += 1)} />);
  await settle();
}

const step = () => container().querySelector('[data-step]')?.getAttribute('data-step');
const continueButton = () => container().querySelector<HTMLButtonElement>('[data-action="continue"]')!;
const choose = (value: string) => click(container().querySelector(`[data-choice="${value}"]`)!);

async function startAt(stepId: StepId, data: OnboardingData) {
  saveProgress(settings, stepId, data);
  await mount();
  expect(step()).not.toBe('splash');
}

describe('the onboarding questionnaire', () => {
  beforeEach(async () => {
    await act(() => session.signOut());
    settings.remove(SETTINGS_KEYS.ONBOARDING_V2);
    completed = 0;
  });

  it('opens on the landing after the start-up frame and saves every answer', async () => {
    await mount();
    expect(step()).toBe('landing');
    click(continueButton());
    expect(step()).toBe('reason');
    expect(continueButton().disabled).toBe(true);

    choose('living');
    expect(continueButton().disabled).toBe(false);
    expect(readProgress(settings)).toEqual({ stepId: 'reason', data: { reason: 'living' } });
    click(continueButton());
    expect(step()).toBe('speaking');
    expect(readProgress(settings)?.stepId).toBe('speaking');
  });

  it('asks about writing only for learners who read little, both ways', async () => {
    await startAt('reading', { reason: 'media', speakingLevel: 'beginner' });
    choose('intermediate');
    click(continueButton());
    expect(step()).toBe('proof');

    click(container().querySelector('[aria-label="Back"]')!);
    expect(step()).toBe('reading');
    choose('none');
    click(continueButton());
    expect(step()).toBe('writing-interest');
  });

  it('resumes at the saved step with its answer chosen, and from the start when that step is hidden', async () => {
    await startAt('goal', { reason: 'visiting', learningGoal: 'survival' });
    expect(step()).toBe('goal');
    expect(container().querySelector('[data-choice="survival"]')!.getAttribute('aria-checked')).toBe('true');
    view.remount();
    await startAt('writing-interest', { readingLevel: 'expert' });
    expect(step()).toBe('landing');
  });

  it('records a skipped note as empty and opens the wheel on the recommended pace', async () => {
    await startAt('context', { learningGoal: 'fluent', reason: 'dating' });
    enterValue(container().querySelector('textarea')!, 'Bangkok');
    expect(readProgress(settings)?.data.learnerContext).toBe('Bangkok');
    click(container().querySelector('[data-action="skip"]')!);
    expect(step()).toBe('done');
    expect(readProgress(settings)?.data.learnerContext).toBe('');

    view.remount();
    await startAt('pace', { learningGoal: 'fluent', reason: 'dating' });
    expect(container().querySelector('[data-pace]')!.getAttribute('data-pace')).toBe('9');
    const range = container().querySelector<HTMLInputElement>('input[type="range"]')!;
    expect(range.getAttribute('aria-valuetext')).toBe('9 months');
    enterValue(range, '17');
    expect(readProgress(settings)?.data.pace).toBe('2y');
    click(continueButton());
    expect(step()).toBe('realistic');
    expect(container().querySelector('h1')!.textContent).toBe('Fluent Thai is realistic');
  });

  it('previews the plan from the answers', async () => {
    await startAt('completed-plan', { reason: 'living', learningGoal: 'personal', pace: '12', speakingLevel: 'none', readingLevel: 'none', writingInterest: 'invested' });
    expect(container().querySelector('[data-budget]')!.getAttribute('data-budget')).toBe('30');
    expect([...container().querySelectorAll('[data-task]')].map((task) => task.getAttribute('data-task'))).toEqual([
      'preview-flashcards',
      'preview-alphabet',
      'preview-writing',
    ]);
  });

  it('creates the account after the reminders, writes the learner and clears the progress', async () => {
    await startAt('notifications', { reason: 'other', learningGoal: 'expert', pace: '6', speakingLevel: 'beginner', readingLevel: 'intermediate' });
    click(container().querySelector('[data-action="skip"]')!);
    expect(step()).toBe('auth');
    const create = () => container().querySelector<HTMLButtonElement>('[data-action="create-account"]')!;
    const email = `learner-${crypto.randomUUID()}@example.com`;
    enterValue(container().querySelector<HTMLInputElement>('input[type="email"]')!, email);
    enterValue(container().querySelector<HTMLInputElement>('input[type="password"]')!, 'five5');
    expect(create().disabled).toBe(true);
    enterValue(container().querySelector<HTMLInputElement>('input[type="password"]')!, 'secret-1');
    expect(readProgress(settings)).not.toBeNull();
    expect(settings.getRaw(SETTINGS_KEYS.ONBOARDING_V2)).not.toContain('secret-1');

    click(create());
    await act(() => vi.waitFor(() => expect(completed).toBe(1)));
    expect(readProgress(settings)).toBeNull();
    const user = session.getState().user!;
    const stored = (await cloud().store.getDoc(learnerRef(user.uid))).data();
    expect(stored).toMatchObject({ email, hasCompletedOnboardingV2: true, notificationsEnabled: false, onboardingPlan: { dailyMinutes: 90, intensity: 'intensive' } });
  });
});
