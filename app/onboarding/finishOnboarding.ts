// Finishing the questionnaire: the account, the learner document, then the saved progress goes.
import type { SettingsStore } from '../../base/settings/settingsStore';
import { errorCode, MIN_PASSWORD_LENGTH, type CloudUser } from '../../cloud';
import type { LearnerDocument, OnboardingFields } from '../../learner';
import { signInErrorKey, type SignInAttempt } from '../session/signInRules';
import type { OnboardingData } from './onboardingData';
import { onboardingProfileFields, type PermissionStatus } from './onboardingProfile';
import { clearProgress } from './progress';

export type AccountChoice = { kind: 'email'; email: string; password: string } | { kind: 'google' } | { kind: 'apple' };

/** The session operations finishing needs. */
export interface FinishingSession {
  getState(): { user: CloudUser | null };
  signUpWithEmail(email: string, password: string): Promise<CloudUser>;
  signInWithEmail(email: string, password: string): Promise<CloudUser>;
  signInWithGoogle(): Promise<CloudUser | null>;
  signInWithApple(): Promise<CloudUser | null>;
  createOnboardingUserProfile(user: CloudUser, fields: OnboardingFields): Promise<LearnerDocument>;
}

export interface FinishOptions {
  session: FinishingSession;
  settings: SettingsStore;
  data: OnboardingData;
  /** How to create the account; none when the learner is already signed in. */
  account: AccountChoice | null;
  permission: () => PermissionStatus;
  now?: () => Date;
  log?: Pick<Console, 'error'>;
}

export const PROFILE_SAVE_FAILED = 'onboardingexperienceUnableToSaveYourProfilePleaseTry';

/** A failed finish, with the interface string the screen shows. */
export class OnboardingFinishError extends Error {
  constructor(
    readonly messageKey: string,
    override readonly cause: unknown,
  ) {
    super(`Onboarding could not finish: ${messageKey}`);
    this.name = 'OnboardingFinishError';
  }
}

/** The auth step's create button: a non-blank e-mail and a password of at least six characters. */
export function canCreateAccount(email: string, password: string): boolean {
  return email.trim() !== '' && [...password].length >= MIN_PASSWORD_LENGTH;
}

async function signUpOrIn(session: FinishingSession, email: string, password: string): Promise<CloudUser> {
  try {
    return await session.signUpWithEmail(email, password);
  } catch (error) {
    // The learner may be coming back with the account they already made: sign in with it.
    if (errorCode(error) !== 'auth/email-already-in-use') throw error;
    return session.signInWithEmail(email, password);
  }
}

async function accountUser(session: FinishingSession, account: AccountChoice): Promise<CloudUser> {
  if (account.kind === 'email') return signUpOrIn(session, account.email, account.password);
  const user = account.kind === 'google' ? await session.signInWithGoogle() : await session.signInWithApple();
  if (!user) throw new OnboardingFinishError('authErrorCancelled', null);
  return user;
}

/** The message for a failed account step: the sign-in screen's, else the general one. */
function accountErrorKey(account: AccountChoice, error: unknown): string {
  if (error instanceof OnboardingFinishError) return error.messageKey;
  const attempt: SignInAttempt = account.kind;
  const key = signInErrorKey(attempt, 'create', error);
  return key === 'authErrorFailed' && account.kind === 'email' ? PROFILE_SAVE_FAILED : key;
}

/**
 * Creates or signs in the account, writes the learner document and clears the saved progress.
 * Resolves the new profile; fails with an OnboardingFinishError and leaves the progress in place.
 */
export async function finishOnboarding(options: FinishOptions): Promise<LearnerDocument> {
  const { session, settings, data, account, permission, now = () => new Date(), log = console } = options;

  let user = session.getState().user;
  if (!user) {
    if (!account) throw new OnboardingFinishError(PROFILE_SAVE_FAILED, new Error('Nobody is signed in and no account was chosen.'));
    try {
      user = await accountUser(session, account);
    } catch (error) {
      log.error('[Onboarding] Account creation failed:', error);
      throw new OnboardingFinishError(accountErrorKey(account, error), error);
    }
  }

  let profile: LearnerDocument;
  try {
    profile = await session.createOnboardingUserProfile(user, onboardingProfileFields(data, user, permission(), now()));
  } catch (error) {
    log.error('[Onboarding] Profile save failed:', error);
    throw new OnboardingFinishError(PROFILE_SAVE_FAILED, error);
  }
  clearProgress(settings);
  return profile;
}
