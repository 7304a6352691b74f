// Google and Apple sign-in in the desktop shell: the learner signs in in their own browser, on
// the published sign-in page, which hands the credential back through the host's loopback
// listener as the "desktop-sign-in" event.
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { CloudError } from '../../cloud';
import type { SignInProvider } from '../../learner';
import { desktopBridge, type DesktopBridge } from '../../utils/desktopShell';

export const SIGN_IN_TIMEOUT_MS = 600_000;
/** After the window regains focus: a successful return emits its event before the host focuses the window. */
export const RETURN_GRACE_MS = 2_000;
export const CANCELLED_MESSAGE = 'Sign-in was cancelled.';

export interface BrowserSignInOptions {
  bridge: Pick<DesktopBridge, 'invoke' | 'listen' | 'openExternal'>;
  /** The published sign-in page, "https://…/desktop-sign-in.html". */
  signInPageUrl: string;
  /** The interface language recorded on the page's root element. */
  language: () => string;
  randomUUID?: () => string;
  /** Calls the handler each time the app window gains focus; returns the removal. */
  onWindowFocus: (handler: () => void) => () => void;
}

function withQuery(address: string, params: Record<string, string>): string {
  return `${address}${address.includes('?') ? '&' : '?'}${new URLSearchParams(params).toString()}`;
}

/** Where the browser lands after the listener's redirect. */
export function doneAddress(signInPageUrl: string, lang: string): string {
  return withQuery(signInPageUrl, { done: '1', lang });
}

/** The sign-in page with this attempt's provider, state, port and language, in that order. */
export function browserAddress(signInPageUrl: string, attempt: { provider: SignInProvider; state: string; port: number; lang: string }): string {
  return withQuery(signInPageUrl, { provider: attempt.provider, state: attempt.state, port: String(attempt.port), lang: attempt.lang });
}

function cancelled(): CloudError {
  return new CloudError('auth/popup-closed-by-user', CANCELLED_MESSAGE);
}

/**
 * Runs one browser round trip and resolves the `credential` text the callback carried ("" when it
 * carried none). Fails as cancelled after the overall time-out, or 2 s after the learner comes
 * back to the window without finishing.
 */
export async function browserRoundTrip(provider: SignInProvider, options: BrowserSignInOptions): Promise<string> {
  const { bridge, signInPageUrl } = options;
  const state = (options.randomUUID ?? (() => crypto.randomUUID()))();
  const lang = options.language() || 'en';
  const stops: Array<() => void> = [];
  const callback = new Promise<URLSearchParams>((resolve, reject) => {
    const overall = setTimeout(() => reject(cancelled()), SIGN_IN_TIMEOUT_MS);
    let grace: ReturnType<typeof setTimeout> | undefined;
    stops.push(() => clearTimeout(overall), () => clearTimeout(grace));
    stops.push(
      options.onWindowFocus(() => {
        clearTimeout(grace);
        grace = setTimeout(() => reject(cancelled()), RETURN_GRACE_MS);
      }),
    );
    // Listening starts before the listener exists, so no callback can slip past.
    stops.push(
      bridge.listen('desktop-sign-in', (payload) => {
        if (typeof payload !== 'string') return;
        let params: URLSearchParams;
        try {
          params = new URL(payload, 'http://127.0.0.1').searchParams;
        } catch {
          return;
        }
        if (params.get('state') === state) resolve(params);
      }),
    );
  });
  // A cancellation while the listener is still being set up is read below, not lost.
  callback.catch(() => undefined);
  try {
    // The listener answers only the callback that carries this attempt's state.
    const port = await bridge.invoke<number>('start_sign_in_listener', { doneUrl: doneAddress(signInPageUrl, lang), state });
    await bridge.openExternal(browserAddress(signInPageUrl, { provider, state, port, lang }));
    return (await callback).get('credential') ?? '';
  } finally {
    for (const stop of stops) stop();
  }
}

/** The round trip for this window, where it can run: in the desktop shell, with a sign-in page configured. */
export function pageBrowserSignIn(win: Window): ((provider: SignInProvider) => Promise<string>) | undefined {
  const bridge = desktopBridge();
  const signInPageUrl = BUILD_CONFIG.signInPageUrl;
  if (!bridge || !signInPageUrl) return undefined;
  return (provider) =>
    browserRoundTrip(provider, {
      bridge,
      signInPageUrl,
      language: () => win.document.documentElement.dataset.appLanguage ?? 'en',
      onWindowFocus: (handler) => {
        win.addEventListener('focus', handler);
        return () => win.removeEventListener('focus', handler);
      },
    });
}
