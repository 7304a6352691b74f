/**
 * The provider popup sign-in of the browser sign-in page (desktop-sign-in.html), which runs in
 * the learner's own browser: it signs in on a separate account-service instance that keeps
 * nothing stored, and hands back the OAuth credential as the service's JSON text.
 */
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { CloudError } from './errors';

export type BrowserSignInProvider = 'google' | 'apple';

/** The credential JSON text, or null when the provider returned none. */
export async function popupCredentialJson(provider: BrowserSignInProvider): Promise<string | null> {
  if (__ORVANA_FIREBASE__) {
    const { firebase } = BUILD_CONFIG;
    if (!firebase) throw new Error('The build configuration lost its Firebase settings.');
    const { firebasePopupCredentialJson } = await import('./firebase/browserSignIn');
    return firebasePopupCredentialJson(firebase, provider);
  }
  throw new CloudError('auth/operation-not-allowed', "Google and Apple sign-in need Orvana's cloud service, which this build does not configure.");
}
