// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CloudError, Timestamp, type CloudServices } from '../../cloud';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import { createUserProfileService, type SessionService, type UserProfileService } from '../../learner';
import { createProfileCache } from '../session/profileCache';
import { createSessionService } from '../session/sessionService';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea, type SettingsStore } from '../../base/settings/settingsStore';
import { canCreateAccount, finishOnboarding, OnboardingFinishError, type FinishOptions } from './finishOnboarding';
import type { OnboardingData } from './onboardingData';
import { readProgress, saveProgress } from './progress';

const LIVING_LEARNER: OnboardingData = {
  reason: 'living',
  speakingLevel: 'none',
  readingLevel: 'none',
  writingInterest: 'invested',
  learningGoal: 'personal',
  pace: '12',
  learnerContext: '  I live in Chiang Mai with my partner.  ',
  notificationsEnabled: true,
};
const NOW = new Date('2026-03-01T09:00:00Z');
const quiet = { warn: () => undefined, error: () => undefined };

interface World {
  services: CloudServices;
  settings: SettingsStore;
  profiles: UserProfileService;
  session: SessionService;
}

const localServices = useFreshLocalServices('onboarding', { passwordIterations: 1000 });
const sessions: SessionService[] = [];
afterEach(() => {
  sessions.splice(0).forEach((session) => session.dispose());
});

async function world(): Promise<World> {
  const services = await localServices();
  const area = memoryArea();
  const settings = createSettingsStore([() => area]);
  const profiles = createUserProfileService({
    cloud: async () => services,
    settings,
    isOnline: () => true,
    deviceInfo: () => ({ platform: 'desktop', appLanguage: 'en' }),
    offerDownload: () => undefined,
    sleep: async () => undefined,
    log: quiet,
  });
  const session = createSessionService({
    cloud: async () => services,
    profiles,
    cache: createProfileCache(settings),
    settings,
    cookies: () => '',
    isOnline: () => true,
    sleep: async () => undefined,
    log: quiet,
  });
  await vi.waitFor(() => expect(session.getState().loading).toBe(false));
  sessions.push(session);
  return { services, settings, profiles, session };
}

function finish(w: World, overrides: Partial<FinishOptions> = {}) {
  return finishOnboarding({
    session: w.session,
    settings: w.settings,
    data: LIVING_LEARNER,
    account: { kind: 'email', email: ' ana@example.com ', password: 'secret-1' },
    permission: () => 'granted',
    now: () => NOW,
    log: quiet,
    ...overrides,
  });
}

describe('finishing onboarding', () => {
  it('creates the account and the learner document, then clears the saved progress', async () => {
    const w = await world();
    saveProgress(w.settings, 'auth', LIVING_LEARNER);
    const profile = await finish(w);

    const stored = await w.profiles.getUserProfile(profile.uid);
    expect(stored).toMatchObject({
      email: 'ana@example.com',
      firstName: '',
      lastName: '',
      speakingLevel: 'beginner',
      readingLevel: 'beginner',
      learningGoal: 'personal',
      learnerPersonalContext: 'I live in Chiang Mai with my partner.',
      hasCompletedOnboardingV2: true,
      notificationsEnabled: false,
      notificationPermissionStatus: 'granted',
      onboardingChoices: { reason: 'living', speakingLevel: 'none', readingLevel: 'none', writingInterest: 'invested', learningGoal: 'personal', pace: '12' },
      onboardingPlan: { dailyMinutes: 30, intensity: 'steady', targetMonths: 12, blockedTaskCategories: ['stories'], needsWriting: true },
      totalPoints: 10,
    });
    expect((stored!.notificationLastPromptedAt as Timestamp).toMillis()).toBe(NOW.getTime());
    // The context and the passwords never went into the choices.
    expect(Object.keys(stored!.onboardingChoices as object)).not.toContain('learnerContext');
    expect(readProgress(w.settings)).toBeNull();
    expect(w.session.getState().userProfile).toMatchObject({ uid: profile.uid, hasCompletedOnboardingV2: true });
  });

  it('records reminders as off and never asked when the learner skipped them, and leaves out an empty note', async () => {
    const w = await world();
    const profile = await finish(w, { data: { learningGoal: 'expert', pace: '6', notificationsEnabled: false, learnerContext: '  ' } });
    const stored = await w.profiles.getUserProfile(profile.uid);
    expect(stored).toMatchObject({ notificationsEnabled: false, notificationPermissionStatus: 'unknown', onboardingPlan: { dailyMinutes: 90 } });
    expect(stored).not.toHaveProperty('notificationLastPromptedAt');
    expect(stored).not.toHaveProperty('learnerPersonalContext');
  });

  it('signs in to an account that already exists and keeps the names its learner chose', async () => {
    const w = await world();
    const user = await w.services.auth.createUserWithEmailAndPassword('ana@example.com', 'secret-1');
    await w.profiles.createUserProfile(user, { firstName: 'Ana', lastName: 'Silva', hasCompletedOnboardingV2: false });
    await w.services.auth.signOut();
    await vi.waitFor(() => expect(w.session.getState().user).toBeNull());

    const profile = await finish(w);
    expect(profile.uid).toBe(user.uid);
    expect(await w.profiles.getUserProfile(user.uid)).toMatchObject({ firstName: 'Ana', lastName: 'Silva', hasCompletedOnboardingV2: true, learningGoal: 'personal' });
  });

  it('keeps the progress and names the problem when the existing account has another password', async () => {
    const w = await world();
    await w.services.auth.createUserWithEmailAndPassword('ana@example.com', 'other-password');
    await w.services.auth.signOut();
    await vi.waitFor(() => expect(w.session.getState().user).toBeNull());
    saveProgress(w.settings, 'auth', LIVING_LEARNER);
    const errors: unknown[][] = [];

    const failure = await finish(w, { log: { error: (...args: unknown[]) => void errors.push(args) } }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(OnboardingFinishError);
    expect((failure as OnboardingFinishError).messageKey).toBe('authInvalidEmailOrPassword');
    expect(errors[0]?.[0]).toBe('[Onboarding] Account creation failed:');
    expect(readProgress(w.settings)?.stepId).toBe('auth');
  });

  it('needs no account from a learner who is already signed in', async () => {
    const w = await world();
    await w.session.signUpWithEmail('kai@example.com', 'secret-1');
    await vi.waitFor(() => expect(w.session.getState().user).not.toBeNull());
    const profile = await finish(w, { account: null });
    expect(profile).toMatchObject({ email: 'kai@example.com', hasCompletedOnboardingV2: true });
  });

  it('reports a failed profile save with the general message and keeps the progress', async () => {
    const w = await world();
    saveProgress(w.settings, 'auth', LIVING_LEARNER);
    const errors: unknown[][] = [];
    const failing = { ...w.session, createOnboardingUserProfile: () => Promise.reject(new CloudError('permission-denied', 'Missing or insufficient permissions.')) };
    const failure = await finish(w, { session: failing, log: { error: (...args: unknown[]) => void errors.push(args) } }).catch((error: unknown) => error);
    expect((failure as OnboardingFinishError).messageKey).toBe('onboardingexperienceUnableToSaveYourProfilePleaseTry');
    expect(errors[0]?.[0]).toBe('[Onboarding] Profile save failed:');
    expect(w.settings.getRaw(SETTINGS_KEYS.ONBOARDING_V2)).not.toBeNull();
  });

  it.each([
    ['a cancelled browser sign-in', new CloudError('auth/popup-closed-by-user', 'Sign-in was cancelled.'), 'authErrorCancelled'],
    ['a sign-in this computer cannot do', new CloudError('auth/operation-not-allowed', 'Google and Apple sign-in are not available on this computer.'), 'authErrorFailed'],
  ])('maps %s with Google to the sign-in message', async (_name, error, key) => {
    const w = await world();
    const browser = { ...w.session, signInWithGoogle: () => Promise.reject(error) };
    const failure = await finish(w, { session: browser, account: { kind: 'google' } }).catch((caught: unknown) => caught);
    expect((failure as OnboardingFinishError).messageKey).toBe(key);
  });
});

describe('the create button', () => {
  it.each([
    ['a@b.c', 'secret', true],
    ['  ', 'secret', false],
    ['a@b.c', 'five5', false],
    ['a@b.c', 'ผ่านรหัส', true],
  ])('e-mail %j with password %j: %s', (email, password, enabled) => {
    expect(canCreateAccount(email, password)).toBe(enabled);
  });
});
