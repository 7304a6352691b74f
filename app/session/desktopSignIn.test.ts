import { afterEach, describe, expect, it, vi } from 'vitest';
import { browserAddress, browserRoundTrip, doneAddress, type BrowserSignInOptions } from './desktopSignIn';

const PAGE = 'https://orvana.example/desktop-sign-in.html';
const STATE = '6f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b';

/** The host side of the round trip as the page sees it: a bridge whose event the test fires. */
function fakeHost() {
  const handlers = new Set<(payload: unknown) => void>();
  const focus = new Set<() => void>();
  const calls: string[] = [];
  const options: BrowserSignInOptions = {
    signInPageUrl: PAGE,
    language: () => 'de-DE',
    randomUUID: () => STATE,
    onWindowFocus: (handler) => (focus.add(handler), () => focus.delete(handler)),
    bridge: {
      invoke: async <T>(name: string, args?: Record<string, unknown>) => (calls.push(`${name} ${JSON.stringify(args)}`), 41234 as T),
      listen: (name, handler) => {
        if (name === 'desktop-sign-in') handlers.add(handler);
        return () => handlers.delete(handler);
      },
      openExternal: async (url) => void calls.push(`open ${url}`),
    },
  };
  return {
    options,
    calls,
    emit: (target: string) => handlers.forEach((handler) => handler(target)),
    focus: () => focus.forEach((handler) => handler()),
    listening: () => handlers.size + focus.size,
  };
}

afterEach(() => vi.useRealTimers());

describe('browser sign-in round trip', () => {
  it('builds the done and browser addresses in their fixed parameter order', () => {
    expect(doneAddress(PAGE, 'pt-BR')).toBe(`${PAGE}?done=1&lang=pt-BR`);
    expect(browserAddress(PAGE, { provider: 'apple', state: STATE, port: 5000, lang: 'en' })).toBe(
      `${PAGE}?provider=apple&state=${STATE}&port=5000&lang=en`,
    );
  });

  it('asks for a listener, opens the browser, ignores a foreign state and returns the credential of its own', async () => {
    const host = fakeHost();
    const attempt = browserRoundTrip('google', host.options);
    await vi.waitFor(() => expect(host.calls).toHaveLength(2));
    expect(host.calls).toEqual([
      `start_sign_in_listener ${JSON.stringify({ doneUrl: `${PAGE}?done=1&lang=de-DE`, state: STATE })}`,
      `open ${PAGE}?provider=google&state=${STATE}&port=41234&lang=de-DE`,
    ]);
    host.emit('/callback?state=someone-else&credential=%7B%22a%22%3A1%7D');
    host.emit(`/callback?state=${STATE}&credential=%7B%22providerId%22%3A%22google.com%22%7D`);
    await expect(attempt).resolves.toBe('{"providerId":"google.com"}');
    expect(host.listening()).toBe(0);
  });

  it('is cancelled two seconds after the learner comes back without finishing', async () => {
    vi.useFakeTimers();
    const host = fakeHost();
    const attempt = browserRoundTrip('apple', host.options);
    const outcome = attempt.catch((error: unknown) => error);
    await vi.waitFor(() => expect(host.calls).toHaveLength(2));
    host.focus();
    await vi.advanceTimersByTimeAsync(1999);
    host.focus();
    await vi.advanceTimersByTimeAsync(1999);
    host.emit(`/callback?state=${STATE}&credential=x`);
    await expect(attempt).resolves.toBe('x');

    const second = fakeHost();
    const cancelled = browserRoundTrip('apple', second.options).catch((error: unknown) => error);
    await vi.waitFor(() => expect(second.calls).toHaveLength(2));
    second.focus();
    await vi.advanceTimersByTimeAsync(2000);
    expect(await cancelled).toMatchObject({ code: 'auth/popup-closed-by-user', message: 'Sign-in was cancelled.' });
    expect(second.listening()).toBe(0);
    await outcome;
  });

  it('is cancelled after ten minutes without a callback', async () => {
    vi.useFakeTimers();
    const host = fakeHost();
    const cancelled = browserRoundTrip('google', host.options).catch((error: unknown) => error);
    await vi.advanceTimersByTimeAsync(600_000);
    expect(await cancelled).toMatchObject({ code: 'auth/popup-closed-by-user' });
  });
});
