// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_KEYS, userProfileKey } from '../../base/settings/keys';
import { createSettingsStore, memoryArea, type SettingsStore } from '../../base/settings/settingsStore';
import { CloudError, type CloudAuth, type CloudServices, type CloudUser } from '../../cloud';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import {
  createUserProfileService,
  learnerRef,
  publicProfileRef,
  type LearnerDocument,
  type SessionService,
  type UserProfileService,
} from '../../learner';
import { cookieValue } from './authFlags';
import { createProfileCache } from './profileCache';
import { createSessionService, type SessionOptions } from './sessionService';

const localCloud = useFreshLocalServices('session', { passwordIterations: 1000 });
const sessions: SessionService[] = [];

afterEach(async () => {
  sessions.splice(0).forEach((session) => session.dispose());
  for (const cookie of document.cookie.split(';')) {
    const name = cookie.split('=')[0]?.trim();
    if (name) document.cookie = `${name}=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT`;
  }
});

function deviceSettings(): SettingsStore {
  const area = memoryArea();
  return createSettingsStore([() => area], document);
}

const quiet = { warn: () => undefined, error: () => undefined };

interface Setup {
  services: CloudServices;
  settings: SettingsStore;
  profiles: UserProfileService;
  online?: boolean;
  overrides?: Partial<SessionOptions>;
}

function profileServiceFor(services: CloudServices, settings: SettingsStore, online = () => true): UserProfileService {
  return createUserProfileService({
    cloud: async () => services,
    settings,
    isOnline: online,
    deviceInfo: () => ({ platform: 'desktop', appLanguage: 'en' }),
    offerDownload: () => undefined,
    sleep: async () => undefined,
    log: quiet,
  });
}

function startSession({ services, settings, profiles, online = true, overrides = {} }: Setup): SessionService {
  const session = createSessionService({
    cloud: async () => services,
    profiles,
    cache: createProfileCache(settings),
    settings,
    cookies: () => document.cookie,
    isOnline: () => online,
    log: quiet,
    ...overrides,
  });
  sessions.push(session);
  return session;
}

function settled(session: SessionService, check: (state: ReturnType<SessionService['getState']>) => boolean): Promise<void> {
  return vi.waitFor(() => expect(check(session.getState())).toBe(true), { timeout: 3000, interval: 5 });
}

async function learnerWithProfile(services: CloudServices, settings: SettingsStore, email = 'ana@example.com'): Promise<{ user: CloudUser; profile: LearnerDocument }> {
  const user = await services.auth.createUserWithEmailAndPassword(email, 'secret-1');
  const profile = await profileServiceFor(services, settings).createUserProfile(user, { firstName: 'Ana', hasCompletedOnboardingV2: true });
  return { user, profile };
}

describe('starting a session', () => {
  it('restores the signed-in learner, loads and caches the profile, and sets both flags', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings) });
    await settled(session, (state) => !state.loading);
    expect(session.getState()).toMatchObject({ user: { uid: user.uid }, userProfile: { uid: user.uid, firstName: 'Ana' }, profileLoadError: false });
    expect(createProfileCache(settings).read(user.uid)?.firstName).toBe('Ana');
    expect(settings.getRaw(SETTINGS_KEYS.AUTH_HINT)).toBe('true');
    expect(cookieValue(document.cookie, SETTINGS_KEYS.HAS_OPENED_APP)).toBe('true');
  });

  it('starts offline from the cached profile, with profileLoadError set', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user, profile } = await learnerWithProfile(services, settings);
    createProfileCache(settings).write(user.uid, profile);
    const offline = { ...profileServiceFor(services, settings), getUserProfile: () => Promise.reject(new CloudError('unavailable', 'client is offline')) };
    const session = startSession({ services, settings, profiles: offline, online: false });
    await settled(session, (state) => state.profileLoadError);
    expect(session.getState()).toMatchObject({ loading: false, userProfile: { uid: user.uid, firstName: 'Ana' } });
  });

  it('starts offline without a usable cached copy: no profile and a profile error', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user, profile } = await learnerWithProfile(services, settings);
    // A copy left by another learner under this key does not count.
    settings.setJson(userProfileKey(user.uid), { version: 1, uid: 'someone-else', savedAt: '', profile: { ...profile, uid: 'someone-else' } });
    const notFound = { ...profileServiceFor(services, settings), getUserProfile: async () => null };
    const session = startSession({ services, settings, profiles: notFound, online: false });
    await settled(session, (state) => state.profileLoadError);
    expect(session.getState()).toMatchObject({ loading: false, userProfile: null, user: { uid: user.uid } });
  });

  it('looks for a new account profile twice, 350 ms apart, then goes on without one', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    await services.auth.createUserWithEmailAndPassword('new@example.com', 'secret-1');
    const profiles = profileServiceFor(services, settings);
    const fetchedAt: number[] = [];
    const counting = { ...profiles, getUserProfile: (uid: string) => (fetchedAt.push(performance.now()), profiles.getUserProfile(uid)) };
    const session = startSession({ services, settings, profiles: counting });
    await settled(session, (state) => !state.loading);
    expect(fetchedAt).toHaveLength(2);
    expect(fetchedAt[1]! - fetchedAt[0]!).toBeGreaterThanOrEqual(349);
    expect(session.getState()).toMatchObject({ userProfile: null, profileLoadError: false });
  });

  it('reports a failing account service and recovers on retry', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    let attempts = 0;
    const cloud = async () => {
      if (++attempts === 1) throw new Error('no network');
      return services;
    };
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings), overrides: { cloud } });
    await settled(session, (state) => state.authInitError);
    expect(session.getState().loading).toBe(false);
    await session.retryAuthInitialization();
    await settled(session, (state) => !state.authInitError && !state.loading && state.user === null);
  });
});

describe('one learner at a time', () => {
  it('drops a late profile answer for the previous learner', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const ana = await learnerWithProfile(services, settings, 'ana@example.com');
    await services.auth.signOut();
    const bo = await learnerWithProfile(services, settings, 'bo@example.com');
    await services.auth.signOut();

    const profiles = profileServiceFor(services, settings);
    let releaseAna!: () => void;
    const anaHeld = new Promise<void>((resolve) => (releaseAna = resolve));
    const slowForAna = {
      ...profiles,
      getUserProfile: async (uid: string) => {
        const profile = await profiles.getUserProfile(uid);
        if (uid === ana.user.uid) await anaHeld;
        return profile;
      },
    };
    const session = startSession({ services, settings, profiles: slowForAna });
    await settled(session, (state) => !state.loading && !state.user);
    await session.signInWithEmail('ana@example.com', 'secret-1');
    await settled(session, (state) => state.user?.uid === ana.user.uid);
    await session.signOut();
    // Addresses are trimmed before they are sent; passwords are not.
    await session.signInWithEmail('  bo@example.com ', 'secret-1');
    await settled(session, (state) => state.userProfile?.uid === bo.user.uid);
    releaseAna();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(session.getState()).toMatchObject({ user: { uid: bo.user.uid }, userProfile: { uid: bo.user.uid } });
  });
});

describe('updating the profile', () => {
  it('writes nothing when the merged profile is identical, and merges map keys with dots key by key', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const profiles = profileServiceFor(services, settings);
    const writes: Array<Record<string, unknown>> = [];
    const recording = { ...profiles, updateUserProfile: (uid: string, changes: Record<string, unknown>) => (writes.push(changes), profiles.updateUserProfile(uid, changes)) };
    const session = startSession({ services, settings, profiles: recording });
    await settled(session, (state) => state.userProfile !== null);

    await session.updateUserProfile({ testScores: { '1.3': 80 } });
    await session.updateUserProfile({ testScores: { '2.1': 95 } });
    await session.updateUserProfile({ firstName: 'Ana', testScores: { '1.3': 80 } });
    expect(writes).toHaveLength(2);

    const stored = (await services.store.getDoc(learnerRef(user.uid))).data();
    expect(stored?.testScores).toEqual({ '1.3': 80, '2.1': 95 });
    expect(session.getState().userProfile?.testScores).toEqual({ '1.3': 80, '2.1': 95 });
    expect(createProfileCache(settings).read(user.uid)?.testScores).toEqual({ '1.3': 80, '2.1': 95 });
  });

  it('keeps both of two changes written at the same time', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings) });
    await settled(session, (state) => state.userProfile !== null);

    await Promise.all([session.updateUserProfile({ fallbackAvatar: 'avatar-3' }), session.updateUserProfile({ learnerPersonalContext: 'I live in Chiang Mai.' })]);

    const both = { fallbackAvatar: 'avatar-3', learnerPersonalContext: 'I live in Chiang Mai.' };
    expect(session.getState().userProfile).toMatchObject(both);
    expect(createProfileCache(settings).read(user.uid)).toMatchObject(both);
    expect((await services.store.getDoc(learnerRef(user.uid))).data()).toMatchObject(both);
  });

  it('mirrors public fields to the public profile', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings) });
    await settled(session, (state) => state.userProfile !== null);
    await session.updateUserProfile({ thaiFirstName: 'อานา', learnerPersonalContext: 'I live in Chiang Mai.' });
    const mirrored = (await services.store.getDoc(publicProfileRef(user.uid))).data();
    expect(mirrored).toMatchObject({ thaiFirstName: 'อานา', firstName: 'Ana' });
    expect(mirrored).not.toHaveProperty('learnerPersonalContext');
  });
});

describe('signing out and deleting the account', () => {
  it('sign-out clears the learner, their cached profile and the auth hint, and keeps "has opened app"', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings) });
    await settled(session, (state) => state.userProfile !== null);
    await session.signOut();
    expect(session.getState()).toMatchObject({ user: null, userProfile: null, loading: false });
    expect(settings.getRaw(userProfileKey(user.uid))).toBeNull();
    expect(settings.getRaw(SETTINGS_KEYS.AUTH_HINT)).toBeNull();
    expect(cookieValue(document.cookie, SETTINGS_KEYS.AUTH_HINT)).toBeNull();
    expect(settings.getRaw(SETTINGS_KEYS.HAS_OPENED_APP)).toBe('true');
    expect(session.hasOpenedApp()).toBe(true);
    expect(services.auth.currentUser).toBeNull();
  });

  it('deletes a local account with its documents and signs out', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const session = startSession({ services, settings, profiles: profileServiceFor(services, settings) });
    await settled(session, (state) => state.userProfile !== null);
    await session.deleteAccount();
    expect(session.getState()).toMatchObject({ user: null, userProfile: null });
    expect((await services.store.getDoc(learnerRef(user.uid))).exists()).toBe(false);
    expect((await services.store.getDoc(publicProfileRef(user.uid))).exists()).toBe(false);
    expect(settings.getRaw(userProfileKey(user.uid))).toBeNull();
    await expect(services.auth.signInWithEmailAndPassword('ana@example.com', 'secret-1')).rejects.toMatchObject({ code: 'auth/user-not-found' });
  });

  describe('an Apple account', () => {
    const appleUser: CloudUser = Object.freeze({
      uid: 'apple-uid',
      email: 'a@privaterelay.example',
      displayName: null,
      photoURL: null,
      emailVerified: true,
      providerIds: ['apple.com'],
    });

    /** Apple accounts live only on the cloud's account service, which this machine cannot reach. */
    function appleAuth(steps: string[], accessToken: string | null): CloudAuth {
      return {
        currentUser: appleUser,
        onAuthStateChanged: (observer) => (observer(appleUser), () => undefined),
        signInWithEmailAndPassword: () => Promise.reject(new Error('unused')),
        createUserWithEmailAndPassword: () => Promise.reject(new Error('unused')),
        sendPasswordResetEmail: () => Promise.reject(new Error('unused')),
        signInWithCredentialJson: () => Promise.reject(new Error('unused')),
        reauthenticateWithCredentialJson: async (json) => (steps.push(`reauthenticate ${json}`), accessToken),
        revokeAppleAccessToken: async (token) => void steps.push(`revoke ${token}`),
        refreshIdToken: async () => void steps.push('refresh token'),
        signOut: async () => void steps.push('sign out'),
      };
    }

    async function appleSession(steps: string[], accessToken: string | null) {
      const local = await localCloud();
      const services: CloudServices = { ...local, auth: appleAuth(steps, accessToken) };
      const settings = deviceSettings();
      const profiles = profileServiceFor(services, settings);
      const session = startSession({
        services,
        settings,
        profiles: {
          ...profiles,
          getUserProfile: async () => ({ uid: appleUser.uid, hasCompletedOnboardingV2: true }),
          deleteUserAccount: async () => (steps.push('delete function'), { deletedFirestoreTargets: [], deletedStoragePrefixes: [] }),
        },
        overrides: {
          browserSignIn: async (provider) => (steps.push(`browser ${provider}`), '{"providerId":"apple.com","accessToken":"at"}'),
        },
      });
      await settled(session, (state) => state.userProfile !== null);
      return session;
    }

    it('signs in again through the browser, revokes the Apple token, then deletes and signs out', async () => {
      const steps: string[] = [];
      const session = await appleSession(steps, 'apple-access-token');
      await session.deleteAccount();
      expect(steps).toEqual([
        'browser apple',
        'reauthenticate {"providerId":"apple.com","accessToken":"at"}',
        'revoke apple-access-token',
        'refresh token',
        'delete function',
        'sign out',
      ]);
      expect(session.getState().user).toBeNull();
    });

    it('stops before anything is deleted when Apple returns no access token', async () => {
      const steps: string[] = [];
      const session = await appleSession(steps, null);
      await expect(session.deleteAccount()).rejects.toThrow('Apple did not return the access token required to delete this account.');
      expect(steps).not.toContain('delete function');
      expect(session.getState().user?.uid).toBe(appleUser.uid);
    });
  });
});

describe('onboarding onto an existing profile', () => {
  it('keeps the names the learner has and fills only the empty ones', async () => {
    const services = await localCloud();
    const settings = deviceSettings();
    const { user } = await learnerWithProfile(services, settings);
    const profiles = profileServiceFor(services, settings);
    await profiles.updateUserProfile(user.uid, { lastName: ' ', thaiFirstName: 'อานา' });
    const session = startSession({ services, settings, profiles });
    await settled(session, (state) => state.userProfile !== null);

    await session.createOnboardingUserProfile(user, {
      firstName: 'Account',
      lastName: 'Name',
      thaiFirstName: '',
      learningGoal: 'fluent',
      hasCompletedOnboardingV2: true,
    });
    const expected = { firstName: 'Ana', lastName: 'Name', thaiFirstName: 'อานา', learningGoal: 'fluent', hasCompletedOnboardingV2: true };
    expect(await profiles.getUserProfile(user.uid)).toMatchObject(expected);
    expect(session.getState().userProfile).toMatchObject(expected);
  });
});
