import { describe, expect, it } from 'vitest';
import { CloudError } from '../../cloud';
import { emailPreCheck, providerPreCheck, resetPreCheck, signInErrorKey, type EmailForm } from './signInRules';

const form = (changes: Partial<EmailForm>): EmailForm => ({ mode: 'signIn', email: 'a@b.co', password: 'secret', confirmation: '', agreed: false, ...changes });

describe('checks before an attempt', () => {
  it.each([
    [{ email: '   ' }, 'authEmailIsRequired'],
    [{ email: '', password: '' }, 'authEmailIsRequired'],
    [{ password: '' }, 'authPasswordIsRequired'],
    [{ password: 'abc' }, null],
    [{ mode: 'create', password: 'abc12', confirmation: 'abc12', agreed: true }, 'authPasswordMustBeAtLeast6Characters'],
    [{ mode: 'create', password: 'abcdef', confirmation: 'abcdeg', agreed: true }, 'authPasswordsDoNotMatch'],
    [{ mode: 'create', password: 'abcdef', confirmation: 'abcdef', agreed: false }, 'authErrorEulaRequired'],
    [{ mode: 'create', password: 'abcdef', confirmation: 'abcdef', agreed: true }, null],
  ] as const)('e-mail form %j → %s', (changes, expected) => {
    expect(emailPreCheck(form(changes))).toBe(expected);
  });

  it('providers need the agreement only when creating an account; a reset needs an address', () => {
    expect(providerPreCheck('create', false)).toBe('authErrorEulaRequired');
    expect(providerPreCheck('create', true)).toBeNull();
    expect(providerPreCheck('signIn', false)).toBeNull();
    expect(resetPreCheck(' ')).toBe('authEnterYourEmailAddress');
    expect(resetPreCheck('a@b.co')).toBeNull();
  });
});

describe('error mapping', () => {
  const coded = (code: string) => new CloudError(code, 'x');
  const said = (message: string) => new Error(message);

  it.each([
    ['google', 'signIn', coded('auth/account-exists-with-different-credential'), 'authAnAccountAlreadyExistsWithADifferent'],
    ['apple', 'signIn', coded('auth/popup-closed-by-user'), 'authErrorCancelled'],
    ['google', 'create', coded('auth/cancelled-popup-request'), 'authErrorCancelled'],
    ['google', 'signIn', said('The request Timed Out'), 'authSignInTookTooLongPleaseTry'],
    ['google', 'signIn', said('Google did not return an ID token'), 'authGoogleSignInDidNotReturnA'],
    ['apple', 'signIn', said('Google did not return an ID token'), 'authAppleSignInFailedToReturnA'],
    ['apple', 'signIn', said('missing id token'), 'authAppleSignInFailedToReturnA'],
    ['google', 'signIn', said('missing id token'), 'authErrorFailed'],
    ['email', 'signIn', coded('auth/user-not-found'), 'authNoAccountFoundWithThisEmail'],
    ['email', 'signIn', coded('auth/wrong-password'), 'authInvalidPassword'],
    ['email', 'signIn', coded('auth/invalid-credential'), 'authInvalidPassword'],
    ['email', 'create', coded('auth/invalid-credential'), 'authInvalidEmailOrPassword'],
    ['email', 'create', coded('auth/email-already-in-use'), 'authAnAccountWithThisEmailAlreadyExistsSignIn'],
    ['email', 'create', coded('auth/weak-password'), 'authPasswordMustBeAtLeast6Characters'],
    ['email', 'signIn', coded('auth/invalid-email'), 'authInvalidEmailAddress'],
    ['email', 'signIn', coded('auth/network-request-failed'), 'authErrorFailed'],
    ['reset', 'signIn', coded('auth/user-not-found'), 'authNoAccountFoundWithThisEmail'],
    ['reset', 'signIn', coded('auth/invalid-email'), 'authInvalidEmailAddress'],
    ['reset', 'signIn', coded('auth/operation-not-allowed'), 'authFailedToSendResetEmailPleaseTry'],
  ] as const)('%s (%s) %o → %s', (attempt, mode, error, expected) => {
    expect(signInErrorKey(attempt, mode, error)).toBe(expected);
  });

  it.each([
    [coded('auth/wrong-password'), 'signIn', 'authInvalidPassword', 'authInvalidPasswordIfYouSignedUpWith'],
    [coded('auth/invalid-credential'), 'signIn', 'authInvalidPassword', 'authInvalidPasswordIfYouSignedUpWith'],
    [coded('auth/email-already-in-use'), 'create', 'authAnAccountWithThisEmailAlreadyExistsSignIn', 'authAnAccountWithThisEmailAlreadyExists'],
  ] as const)('%o (%s) points to Google only where Google sign-in is offered', (error, mode, local, federated) => {
    expect(signInErrorKey('email', mode, error, { providerHints: false })).toBe(local);
    expect(signInErrorKey('email', mode, error, { providerHints: true })).toBe(federated);
  });
});
