// The session service: the signed-in account and the learner's profile, with the sign-in,
// sign-up, sign-out and deletion operations.
import { createStore } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { CloudError, type CloudServices, type CloudUser } from '../../cloud';
import {
  LEARNER_MAP_FIELDS,
  type LearnerDocument,
  type OnboardingFields,
  type SessionService,
  type SessionState,
  type SignInProvider,
  type UserProfileService,
} from '../../learner';
import { clearFlag, readFlag, setFlag } from './authFlags';
import { isSessionOfflineError } from './offline';
import type { ProfileCache } from './profileCache';

export interface SessionOptions {
  /** Opens the cloud services; a failure is forgotten so that the next call tries again. */
  cloud: () => Promise<CloudServices>;
  profiles: Pick<UserProfileService, 'getUserProfile' | 'updateUserProfile' | 'createUserProfile' | 'deleteUserAccount'>;
  cache: ProfileCache;
  settings: SettingsStore;
  cookies: () => string;
  isOnline: () => boolean;
  /**
   * The browser round trip of Google and Apple sign-in: resolves the credential JSON the browser
   * sign-in page returned. Absent where the desktop browser flow cannot run.
   */
  browserSignIn?: (provider: SignInProvider) => Promise<string>;
  /** Runs after a profile loads at sign-in (the streak check); resolves true when the profile changed. */
  afterProfileLoad?: (profile: LearnerDocument) => Promise<boolean>;
  /** Switches off this device's push registration before sign-out. */
  pushCleanup?: (uid: string) => Promise<void>;
  sleep?: (ms: number) => Promise<void>;
  log?: Pick<Console, 'warn' | 'error'>;
}

const NEW_ACCOUNT_RETRY_MS = 350;
const APPLE_PROVIDER_ID = 'apple.com';

export const PROFILE_OFFLINE_MESSAGE = 'User profile is not available offline yet.';
export const APPLE_TOKEN_MISSING_MESSAGE = 'Apple did not return the access token required to delete this account.';
export const NO_CREDENTIAL_MESSAGE = 'Desktop sign-in did not return a credential.';

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));
const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

/** The held profile with an update merged in; map fields merge key by key, as the cloud write does. */
export function mergeProfile(profile: LearnerDocument, update: Record<string, unknown>): LearnerDocument {
  const merged: Record<string, unknown> = { ...profile };
  for (const [key, value] of Object.entries(update)) {
    if (value === undefined) continue;
    const current = merged[key];
    merged[key] = (LEARNER_MAP_FIELDS as readonly string[]).includes(key) && isRecord(value) && isRecord(current) ? { ...current, ...value } : value;
  }
  return merged as LearnerDocument;
}

/**
 * The signed-in account and the learner's profile, with the sign-in, sign-up, sign-out and
 * deletion operations. Every answer about a learner carries the generation it was asked in, so
 * a late answer for one learner never lands on another.
 */
export function createSessionService(options: SessionOptions): SessionService {
  const { profiles, cache, settings, cookies, isOnline, sleep = defaultSleep, log = console } = options;

  const store = createStore<SessionState>({
    user: null,
    userProfile: null,
    loading: true,
    profileLoadError: false,
    authHint: readFlag(settings, cookies(), SETTINGS_KEYS.AUTH_HINT),
    authInitError: false,
  });
  const { update } = store;
  const state = store.getState;
  /** Bumped whenever the learner changes or the local session is cleared. */
  let learnerGeneration = 0;
  /** Bumped when the account-state subscription restarts; reports of an older one are ignored. */
  let subscriptionGeneration = 0;
  let stopSubscription: (() => void) | null = null;
  let opening: Promise<CloudServices> | null = null;

  function accountService(): Promise<CloudServices> {
    opening ??= options.cloud().catch((error: unknown) => {
      opening = null;
      throw error;
    });
    return opening;
  }

  function rememberSignIn(): void {
    setFlag(settings, SETTINGS_KEYS.AUTH_HINT);
    setFlag(settings, SETTINGS_KEYS.HAS_OPENED_APP);
  }

  /**
   * The cloud profile, the cached copy when offline, and one more look 350 ms later for a
   * brand-new account. `stale` marks a cached copy standing in for a failed or offline load.
   */
  async function loadProfile(uid: string): Promise<{ profile: LearnerDocument | null; stale: boolean }> {
    const cached = cache.read(uid);
    const attempt = async (): Promise<{ profile: LearnerDocument | null; stale: boolean } | undefined> => {
      let fetched: LearnerDocument | null;
      try {
        fetched = await profiles.getUserProfile(uid);
      } catch (error) {
        if (cached && isSessionOfflineError(error)) return { profile: cached, stale: true };
        throw error;
      }
      if (fetched) {
        cache.write(uid, fetched);
        return { profile: fetched, stale: false };
      }
      if (!isOnline()) {
        if (cached) return { profile: cached, stale: true };
        throw new CloudError('unavailable', PROFILE_OFFLINE_MESSAGE);
      }
      return undefined;
    };
    const first = await attempt();
    if (first !== undefined) return first;
    await sleep(NEW_ACCOUNT_RETRY_MS);
    return (await attempt()) ?? { profile: null, stale: false };
  }

  async function afterLoad(generation: number, profile: LearnerDocument): Promise<void> {
    if (!options.afterProfileLoad) return;
    try {
      const changed = await options.afterProfileLoad(profile);
      if (changed && generation === learnerGeneration) await reloadProfile();
    } catch (error) {
      log.warn('The sign-in checks after loading the profile failed:', error);
    }
  }

  async function onAccountState(user: CloudUser | null): Promise<void> {
    const generation = ++learnerGeneration;
    if (!user) {
      clearFlag(settings, SETTINGS_KEYS.AUTH_HINT);
      update({ user: null, userProfile: null, loading: false, profileLoadError: false });
      return;
    }
    rememberSignIn();
    const cached = cache.read(user.uid);
    // Never keep showing the previous learner's profile while this one's loads.
    update(cached ? { user, userProfile: cached, profileLoadError: false, loading: false } : { user, userProfile: null, loading: true });
    try {
      const { profile, stale } = await loadProfile(user.uid);
      if (generation !== learnerGeneration) return;
      update({ userProfile: profile, profileLoadError: stale, loading: false });
      if (profile) void afterLoad(generation, profile);
    } catch (error) {
      if (generation !== learnerGeneration) return;
      log.error('Failed to load user profile:', error);
      update({ userProfile: cached, profileLoadError: true, loading: false });
      if (!cached && isSessionOfflineError(error)) {
        log.warn('User appears to be offline. Profile will load when connection is restored.');
      }
    }
  }

  /** Subscribes to the account state; at start and again after `retryAuthInitialization`. */
  async function subscribe(): Promise<void> {
    const run = ++subscriptionGeneration;
    stopSubscription?.();
    stopSubscription = null;
    update({ loading: true, authInitError: false });
    let services: CloudServices;
    try {
      services = await accountService();
    } catch (error) {
      if (run !== subscriptionGeneration) return;
      log.error('Failed to initialize the account service:', error);
      update({ authInitError: true, loading: false });
      return;
    }
    if (run !== subscriptionGeneration) return;
    stopSubscription = services.auth.onAuthStateChanged((user) => {
      if (run === subscriptionGeneration) void onAccountState(user);
    });
  }

  /** Forgets the learner on this device: state, cached profile and the auth hint ("has opened app" stays). */
  function clearLocalSession(uid: string | null): void {
    learnerGeneration++;
    if (uid) cache.remove(uid);
    clearFlag(settings, SETTINGS_KEYS.AUTH_HINT);
    update({ user: null, userProfile: null, loading: false, profileLoadError: false });
  }

  async function signInWithProvider(provider: SignInProvider): Promise<CloudUser> {
    const { auth, capabilities } = await accountService();
    if (!capabilities.federatedSignIn || !options.browserSignIn) {
      throw new CloudError('auth/operation-not-allowed', 'Google and Apple sign-in are not available on this computer.');
    }
    const credential = await options.browserSignIn(provider);
    if (!isCredentialJson(credential)) throw new Error(NO_CREDENTIAL_MESSAGE);
    const user = await auth.signInWithCredentialJson(credential);
    rememberSignIn();
    return user;
  }

  async function logged<T>(message: string, work: () => Promise<T>): Promise<T> {
    try {
      return await work();
    } catch (error) {
      log.error(message, error);
      throw error;
    }
  }

  async function reloadProfile(): Promise<void> {
    const user = state().user;
    if (!user) return;
    const generation = learnerGeneration;
    update({ profileLoadError: false });
    let fetched: LearnerDocument | null;
    try {
      fetched = await profiles.getUserProfile(user.uid);
    } catch (error) {
      if (generation !== learnerGeneration) return;
      const cached = cache.read(user.uid);
      if (cached && isSessionOfflineError(error)) {
        update({ userProfile: cached, profileLoadError: true });
        return;
      }
      log.error('Failed to reload user profile:', error);
      update({ profileLoadError: true });
      throw error;
    }
    if (generation !== learnerGeneration) return;
    if (fetched) {
      cache.write(user.uid, fetched);
      update({ userProfile: fetched });
      return;
    }
    const cached = cache.read(user.uid);
    if (cached) {
      update({ userProfile: cached, profileLoadError: !isOnline() });
    } else if (!isOnline()) {
      update({ profileLoadError: true });
      throw new CloudError('unavailable', PROFILE_OFFLINE_MESSAGE);
    } else {
      update({ userProfile: null });
    }
  }

  void subscribe();

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    /** Whether anyone has ever signed in on this installation. */
    hasOpenedApp: (): boolean => readFlag(settings, cookies(), SETTINGS_KEYS.HAS_OPENED_APP),
    /** What the account service can do here (Google and Apple, reset e-mails, data on this computer). */
    capabilities: async () => (await accountService()).capabilities,

    retryAuthInitialization: (): Promise<void> => subscribe(),

    signInWithGoogle: () => logged('Error signing in with Google: ', () => signInWithProvider('google')),
    signInWithApple: () => logged('Error signing in with Apple: ', () => signInWithProvider('apple')),

    signInWithEmail: (email: string, password: string) =>
      logged('Error signing in with email: ', async () => {
        const user = await (await accountService()).auth.signInWithEmailAndPassword(email.trim(), password);
        rememberSignIn();
        return user;
      }),

    signUpWithEmail: (email: string, password: string) =>
      logged('Error signing up with email: ', async () => {
        const user = await (await accountService()).auth.createUserWithEmailAndPassword(email.trim(), password);
        rememberSignIn();
        return user;
      }),

    resetPassword: (email: string) =>
      logged('Error sending password reset: ', async () => (await accountService()).auth.sendPasswordResetEmail(email.trim())),

    async signOut(): Promise<void> {
      const services = opening ? await opening.catch(() => null) : null;
      const accountUser = services?.auth.currentUser ?? null;
      const uid = accountUser?.uid ?? state().user?.uid ?? null;
      if (!accountUser && !state().user) {
        clearLocalSession(null);
        return;
      }
      try {
        if (uid && options.pushCleanup) {
          await options.pushCleanup(uid).catch((error: unknown) => log.warn('Could not fully clean up push registration during sign-out.', error));
        }
        await (services ?? (await accountService())).auth.signOut();
        clearLocalSession(uid);
      } catch (error) {
        log.error('Error signing out: ', error);
        throw error;
      }
    },

    /** Writes onboarding's fields: a new profile, or an update of an existing one. */
    async createOnboardingUserProfile(user: CloudUser, fields: OnboardingFields): Promise<LearnerDocument> {
      const existing = state().user?.uid === user.uid && state().userProfile ? state().userProfile : await profiles.getUserProfile(user.uid);
      let profile: LearnerDocument;
      if (existing) {
        const changes = keepingExistingNames(existing, fields);
        await profiles.updateUserProfile(user.uid, changes);
        profile = mergeProfile(existing, changes);
      } else {
        profile = await profiles.createUserProfile(user, fields);
      }
      cache.write(user.uid, profile);
      learnerGeneration++;
      update({ user, userProfile: profile, loading: false, profileLoadError: false });
      return profile;
    },

    /** Merges the change into the profile and writes only what changed; an identical result writes nothing. */
    async updateUserProfile(changes: Record<string, unknown>): Promise<void> {
      try {
        const user = state().user;
        if (!user) throw new Error('Sign in before changing the profile.');
        const generation = learnerGeneration;
        const current = state().userProfile ?? (await profiles.getUserProfile(user.uid));
        if (!current) throw new Error('User profile not found');
        const merged = mergeProfile(current, changes);
        if (JSON.stringify(merged) === JSON.stringify(current)) return;
        await profiles.updateUserProfile(user.uid, changes);
        if (generation !== learnerGeneration) return;
        // Onto the profile as it is now: another change may have landed during the write.
        const latest = mergeProfile(state().userProfile ?? current, changes);
        cache.write(user.uid, latest);
        update({ userProfile: latest });
      } catch (error) {
        log.error('Error updating profile: ', error);
        throw error;
      }
    },

    reloadProfile,

    /**
     * Deletes the account: a fresh Apple sign-in and token revocation for Apple accounts, a fresh
     * ID token, the deletion function, then sign-out. Nothing changes locally when a step before
     * the deletion fails; after it, the local session is always cleared.
     */
    async deleteAccount(): Promise<void> {
      const services = await accountService();
      const user = services.auth.currentUser ?? state().user;
      if (!user) throw new Error('Sign in before deleting the account.');
      if (user.providerIds.includes(APPLE_PROVIDER_ID)) {
        if (!options.browserSignIn) throw new CloudError('auth/operation-not-allowed', 'Apple sign-in is not available on this computer.');
        const credential = await options.browserSignIn('apple');
        if (!isCredentialJson(credential)) throw new Error(NO_CREDENTIAL_MESSAGE);
        const accessToken = await services.auth.reauthenticateWithCredentialJson(credential);
        if (!accessToken) throw new Error(APPLE_TOKEN_MISSING_MESSAGE);
        await services.auth.revokeAppleAccessToken(accessToken);
      }
      await services.auth.refreshIdToken();
      await profiles.deleteUserAccount();
      try {
        await services.auth.signOut();
      } catch (error) {
        log.warn('Account was deleted remotely, but local sign-out cleanup failed:', error);
      }
      clearLocalSession(user.uid);
    },

    /** Stops following the account state (tests and tools). */
    dispose(): void {
      subscriptionGeneration++;
      stopSubscription?.();
      stopSubscription = null;
    },
  };
}

const NAME_FIELDS = ['firstName', 'lastName', 'thaiFirstName', 'thaiLastName'] as const;

/**
 * Onboarding's fields for a learner who already has a profile (a restarted onboarding, a sign-up
 * onto an existing account): names the learner already has stay, only empty ones are filled.
 */
export function keepingExistingNames(existing: LearnerDocument, fields: OnboardingFields): OnboardingFields {
  const changes = { ...fields };
  for (const field of NAME_FIELDS) {
    const current = existing[field];
    if (typeof current === 'string' && current.trim() !== '') delete changes[field];
  }
  return changes;
}

function isCredentialJson(text: string): boolean {
  if (!text) return false;
  try {
    return isRecord(JSON.parse(text));
  } catch {
    return false;
  }
}
