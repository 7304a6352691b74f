// The browser sign-in page's address: what the app sent, checked before anything runs.

export type PageProvider = 'google' | 'apple';

export interface SignInPageParams {
  provider: PageProvider | null;
  state: string;
  port: number;
  lang: string | null;
  /** The page after the app's listener redirected back: only the "return to the app" message. */
  done: boolean;
  /** Provider, state and port are usable for an attempt. */
  valid: boolean;
}

const STATE = /^[A-Za-z0-9_-]{16,64}$/;

export function readSignInPageParams(search: string): SignInPageParams {
  const query = new URLSearchParams(search);
  const provider = query.get('provider');
  const state = query.get('state') ?? '';
  const portText = query.get('port') ?? '';
  const port = /^\d+$/.test(portText) ? Number(portText) : NaN;
  const knownProvider = provider === 'google' || provider === 'apple' ? provider : null;
  return {
    provider: knownProvider,
    state,
    port,
    lang: query.get('lang'),
    done: query.get('done') === '1',
    valid: knownProvider !== null && STATE.test(state) && Number.isInteger(port) && port >= 1024 && port <= 65535,
  };
}

/** Where the browser goes with the credential: the app's one-shot listener on this computer. */
export function callbackAddress(port: number, state: string, credential: string): string {
  return `http://127.0.0.1:${port}/callback?${new URLSearchParams({ state, credential }).toString()}`;
}

/** The message for a failed popup sign-in. */
export function popupErrorKey(error: unknown): string {
  const code = typeof error === 'object' && error !== null ? (error as { code?: unknown }).code : undefined;
  if (code === 'auth/popup-closed-by-user' || code === 'auth/cancelled-popup-request') return 'authErrorCancelled';
  if (code === 'auth/account-exists-with-different-credential') return 'authAnAccountAlreadyExistsWithADifferent';
  return 'authErrorFailed';
}
