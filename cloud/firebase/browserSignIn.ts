import { getApps, initializeApp } from 'firebase/app';
import * as fa from 'firebase/auth';
import type { FirebaseWebConfig } from '../../base/config/buildConfig';

const INSTANCE_NAME = 'desktop-sign-in';
const APPLE_PROVIDER_ID = 'apple.com';

let auth: fa.Auth | null = null;

/** Its own instance, in memory only, so that signing in here leaves nothing in the learner's browser. */
function signInAuth(config: FirebaseWebConfig): fa.Auth {
  if (auth) return auth;
  const app = getApps().find((candidate) => candidate.name === INSTANCE_NAME) ?? initializeApp(config, INSTANCE_NAME);
  auth = fa.initializeAuth(app, { persistence: fa.inMemoryPersistence, popupRedirectResolver: fa.browserPopupRedirectResolver });
  return auth;
}

export async function firebasePopupCredentialJson(config: FirebaseWebConfig, provider: 'google' | 'apple'): Promise<string | null> {
  const instance = signInAuth(config);
  if (provider === 'google') {
    const result = await fa.signInWithPopup(instance, new fa.GoogleAuthProvider());
    const credential = fa.GoogleAuthProvider.credentialFromResult(result);
    return credential ? JSON.stringify(credential.toJSON()) : null;
  }
  const apple = new fa.OAuthProvider(APPLE_PROVIDER_ID);
  apple.addScope('name');
  apple.addScope('email');
  const result = await fa.signInWithPopup(instance, apple);
  const credential = fa.OAuthProvider.credentialFromResult(result);
  return credential ? JSON.stringify(credential.toJSON()) : null;
}
