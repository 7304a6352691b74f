// @vitest-environment happy-dom
import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { CloudCapabilities } from '../../cloud';
import { SESSION, type SessionService } from '../../learner';
import { testServices } from '../../utils/testing/testServices';
import { enterValue, useTestRoot } from '../../utils/testing/testRoot';
import { SignInScreen } from './SignInScreen';

// Google sign-in runs on the cloud's account service, which this machine cannot reach: the
// screen gets a session whose account operations the tests script.
const fake = {
  capabilities: { kind: 'firebase', federatedSignIn: true, passwordResetEmail: true, dataStaysOnDevice: false } as CloudCapabilities,
  signInWithGoogle: null as unknown as () => Promise<unknown>,
  signUpWithEmail: null as unknown as (email: string, password: string) => Promise<unknown>,
};
const session: Partial<SessionService> = {
  capabilities: async () => fake.capabilities,
  signInWithGoogle: () => fake.signInWithGoogle() as ReturnType<SessionService['signInWithGoogle']>,
  signInWithApple: () => Promise.reject(new Error('unused')),
  signUpWithEmail: (email, password) => fake.signUpWithEmail(email, password) as ReturnType<SessionService['signUpWithEmail']>,
  signInWithEmail: () => Promise.reject(new Error('unused')),
  resetPassword: () => Promise.reject(new Error('unused')),
};
const services = testServices();
services.provide(SESSION, session as SessionService);

const view = useTestRoot(() => services);
const container = view.container;

async function render(mode: 'signIn' | 'create') {
  await view.renderAsync(<SignInScreen mode={mode} onModeChange={() => undefined} onBack={() => undefined} />);
}

const button = (text: string) => [...container().querySelectorAll('button')].find((element) => element.textContent?.includes(text))!;
const alertText = () => container().querySelector('[role=alert]')?.textContent ?? null;

describe('the sign-in screen', () => {
  it('starts one Google attempt however often the button is pressed, and labels it while it runs', async () => {
    let finish!: () => void;
    fake.signInWithGoogle = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)).then(() => ({ uid: 'u1' })));
    await render('signIn');
    act(() => {
      button('Sign In with Google').click();
      button('Sign In with Google').click();
    });
    expect(fake.signInWithGoogle).toHaveBeenCalledTimes(1);
    expect(button('Signing in...').disabled).toBe(true);
    expect(button('Sign In with Apple').disabled).toBe(true);
    await act(async () => finish());
    expect(button('Sign In with Google').disabled).toBe(false);
    expect(alertText()).toBeNull();
  });

  it('asks for the agreement before creating an account with Google, and maps a cancelled popup', async () => {
    fake.signInWithGoogle = vi.fn(() => Promise.reject(Object.assign(new Error('closed'), { code: 'auth/popup-closed-by-user' })));
    await render('create');
    act(() => button('Continue with Google').click());
    expect(alertText()).toBe('Please accept the Privacy Policy and Terms of Service to continue.');
    expect(fake.signInWithGoogle).not.toHaveBeenCalled();
    act(() => (container().querySelector('input[type=checkbox]') as HTMLInputElement).click());
    await act(async () => button('Continue with Google').click());
    expect(alertText()).toBe('Sign-in was cancelled.');
  });

  it('sends the e-mail and the password as typed, and shows the account service’s error', async () => {
    fake.signUpWithEmail = vi.fn(() => Promise.reject(Object.assign(new Error('taken'), { code: 'auth/email-already-in-use' })));
    await render('create');
    act(() => button('Sign up with Email').click());
    const type = (name: string, value: string) => enterValue(container().querySelector<HTMLInputElement>(`input[name=${name}]`)!, value);
    type('email', '  ana@example.com ');
    type('password', ' pass word ');
    type('confirm-password', ' pass word ');
    act(() => (container().querySelector('input[type=checkbox]') as HTMLInputElement).click());
    await act(async () => container().querySelector('form')!.requestSubmit());
    expect(fake.signUpWithEmail).toHaveBeenCalledWith('ana@example.com', ' pass word ');
    expect(alertText()).toContain('An account with this email already exists.');
  });
});
