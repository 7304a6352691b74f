// The sign-in screen's checks before an attempt and its mapping of failures to interface strings.
import { errorCode, MIN_PASSWORD_LENGTH } from '../../cloud';
import type { AuthMode } from '../../base/routes/queryParams';

export type SignInAttempt = 'google' | 'apple' | 'email' | 'reset';

export interface EmailForm {
  mode: AuthMode;
  email: string;
  password: string;
  confirmation: string;
  agreed: boolean;
}

/** Google or Apple: account creation needs the agreement ticked. Null when the attempt may go ahead. */
export function providerPreCheck(mode: AuthMode, agreed: boolean): string | null {
  return mode === 'create' && !agreed ? 'authErrorEulaRequired' : null;
}

/** The e-mail form's checks, in order; the first failure's message key, or null. */
export function emailPreCheck(form: EmailForm): string | null {
  if (form.email.trim() === '') return 'authEmailIsRequired';
  if (form.password === '') return 'authPasswordIsRequired';
  if (form.mode === 'create') {
    if ([...form.password].length < MIN_PASSWORD_LENGTH) return 'authPasswordMustBeAtLeast6Characters';
    if (form.confirmation !== form.password) return 'authPasswordsDoNotMatch';
    if (!form.agreed) return 'authErrorEulaRequired';
  }
  return null;
}

export function resetPreCheck(email: string): string | null {
  return email.trim() === '' ? 'authEnterYourEmailAddress' : null;
}

const messageOf = (error: unknown) => {
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' ? message.toLowerCase() : '';
};

/**
 * The message key for a failed attempt; the first matching rule wins. Only where Google sign-in
 * is offered (`providerHints`) do the messages point a learner who signed up with it to a reset.
 */
export function signInErrorKey(attempt: SignInAttempt, mode: AuthMode, error: unknown, { providerHints = false } = {}): string {
  const code = errorCode(error);
  const message = messageOf(error);
  switch (attempt) {
    case 'google':
    case 'apple':
      if (code === 'auth/account-exists-with-different-credential') return 'authAnAccountAlreadyExistsWithADifferent';
      if (code === 'auth/popup-closed-by-user' || code === 'auth/cancelled-popup-request') return 'authErrorCancelled';
      if (message.includes('timed out')) return 'authSignInTookTooLongPleaseTry';
      if (attempt === 'google' && message.includes('did not return an id token')) return 'authGoogleSignInDidNotReturnA';
      if (attempt === 'apple' && message.includes('id token')) return 'authAppleSignInFailedToReturnA';
      return 'authErrorFailed';
    case 'email':
      if (code === 'auth/user-not-found') return 'authNoAccountFoundWithThisEmail';
      if (code === 'auth/wrong-password' || code === 'auth/invalid-credential') {
        if (mode !== 'signIn') return 'authInvalidEmailOrPassword';
        return providerHints ? 'authInvalidPasswordIfYouSignedUpWith' : 'authInvalidPassword';
      }
      if (code === 'auth/email-already-in-use') return providerHints ? 'authAnAccountWithThisEmailAlreadyExists' : 'authAnAccountWithThisEmailAlreadyExistsSignIn';
      if (code === 'auth/weak-password') return 'authPasswordMustBeAtLeast6Characters';
      if (code === 'auth/invalid-email') return 'authInvalidEmailAddress';
      return 'authErrorFailed';
    case 'reset':
      if (code === 'auth/user-not-found') return 'authNoAccountFoundWithThisEmail';
      if (code === 'auth/invalid-email') return 'authInvalidEmailAddress';
      return 'authFailedToSendResetEmailPleaseTry';
  }
}
