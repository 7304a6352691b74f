// The signed-in account and the learner's profile, as every layer sees them. The frame creates
// the session service at start; features read it through SESSION and `useSession`.
import { serviceKey } from '../base/services/registry';
import { useService } from '../base/services/ServicesProvider';
import type { Store } from '../base/services/store';
import { useStore } from '../base/services/useStore';
import type { CloudCapabilities, CloudUser } from '../cloud';
import type { LearnerDocument } from './learnerDocument';
import type { OnboardingFields } from './profileService';

export type SignInProvider = 'google' | 'apple';

export interface SessionState {
  readonly user: CloudUser | null;
  readonly userProfile: LearnerDocument | null;
  /** Until the first account state is known, and again while a new user's profile loads. */
  readonly loading: boolean;
  /** The last profile load failed (a cached copy may be showing). */
  readonly profileLoadError: boolean;
  /** The auth-hint flag as it was at start. */
  readonly authHint: boolean;
  /** Starting the account service failed. */
  readonly authInitError: boolean;
}

export interface SessionService extends Store<SessionState> {
  /** Whether anyone has ever signed in on this installation. */
  hasOpenedApp(): boolean;
  /** What the account service can do here (Google and Apple, reset e-mails, data on this computer). */
  capabilities(): Promise<CloudCapabilities>;
  retryAuthInitialization(): Promise<void>;
  signInWithGoogle(): Promise<CloudUser>;
  signInWithApple(): Promise<CloudUser>;
  signInWithEmail(email: string, password: string): Promise<CloudUser>;
  signUpWithEmail(email: string, password: string): Promise<CloudUser>;
  resetPassword(email: string): Promise<void>;
  signOut(): Promise<void>;
  /** Writes onboarding's fields: a new profile, or an update of an existing one. */
  createOnboardingUserProfile(user: CloudUser, fields: OnboardingFields): Promise<LearnerDocument>;
  /** Merges the change into the profile (map fields key by key) and writes only what changed. */
  updateUserProfile(changes: Record<string, unknown>): Promise<void>;
  reloadProfile(): Promise<void>;
  /** Deletes the account and, once that succeeded, everything of it on this device. */
  deleteAccount(): Promise<void>;
  /** Stops following the account state (tests and tools). */
  dispose(): void;
}

export const SESSION = serviceKey<SessionService>('session');

/** The session state, re-rendering on every change. */
export function useSession(): SessionState {
  return useStore(useService(SESSION));
}
