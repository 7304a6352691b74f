import { describe, expect, it } from 'vitest';
import { callbackAddress, popupErrorKey, readSignInPageParams } from './signInPageParams';

const STATE = '6f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b';

describe('the browser sign-in page address', () => {
  it.each([
    [`provider=google&state=${STATE}&port=41234&lang=de-DE`, true],
    [`provider=apple&state=${'a'.repeat(16)}&port=1024`, true],
    [`provider=apple&state=${'a'.repeat(64)}&port=65535`, true],
    [`provider=apple&state=${'a'.repeat(15)}&port=41234`, false],
    [`provider=apple&state=${'a'.repeat(65)}&port=41234`, false],
    [`provider=google&state=${STATE}&port=1023`, false],
    [`provider=google&state=${STATE}&port=65536`, false],
    [`provider=google&state=${STATE}&port=4e4`, false],
    [`provider=facebook&state=${STATE}&port=41234`, false],
    [`provider=google&state=abc%20def%20ghi%20jkl%20mno&port=41234`, false],
  ])('%s is valid: %s', (search, valid) => {
    expect(readSignInPageParams(search).valid).toBe(valid);
  });

  it('reads the done page and its language', () => {
    expect(readSignInPageParams('?done=1&lang=ja-JP')).toMatchObject({ done: true, valid: false, lang: 'ja-JP' });
  });

  it('builds the callback with the state and the credential text', () => {
    const address = callbackAddress(41234, STATE, '{"providerId":"google.com","idToken":"a&b=c"}');
    expect(address.startsWith('http://127.0.0.1:41234/callback?state=')).toBe(true);
    const params = new URL(address).searchParams;
    expect(params.get('state')).toBe(STATE);
    expect(params.get('credential')).toBe('{"providerId":"google.com","idToken":"a&b=c"}');
  });

  it.each([
    ['auth/popup-closed-by-user', 'authErrorCancelled'],
    ['auth/cancelled-popup-request', 'authErrorCancelled'],
    ['auth/account-exists-with-different-credential', 'authAnAccountAlreadyExistsWithADifferent'],
    ['auth/network-request-failed', 'authErrorFailed'],
    [undefined, 'authErrorFailed'],
  ])('maps %s to %s', (code, key) => {
    expect(popupErrorKey(code ? { code } : new Error('x'))).toBe(key);
  });
});
