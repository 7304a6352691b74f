import * as fa from 'firebase/auth';
import type { CloudAuth, CloudUser, Unsubscribe } from '../contract';
import { CloudError } from '../errors';

/** Accounts on Firebase Authentication, through the SDK unchanged. */
export class FirebaseAuthAdapter implements CloudAuth {
  constructor(private readonly auth: fa.Auth) {}

  get currentUser(): CloudUser | null {
    return this.auth.currentUser ? userOf(this.auth.currentUser) : null;
  }

  onAuthStateChanged(observer: (user: CloudUser | null) => void): Unsubscribe {
    return fa.onAuthStateChanged(this.auth, (user) => observer(user ? userOf(user) : null));
  }

  async signInWithEmailAndPassword(email: string, password: string): Promise<CloudUser> {
    return userOf((await fa.signInWithEmailAndPassword(this.auth, email, password)).user);
  }

  async createUserWithEmailAndPassword(email: string, password: string): Promise<CloudUser> {
    return userOf((await fa.createUserWithEmailAndPassword(this.auth, email, password)).user);
  }

  sendPasswordResetEmail(email: string): Promise<void> {
    return fa.sendPasswordResetEmail(this.auth, email);
  }

  async signInWithCredentialJson(credentialJson: string): Promise<CloudUser> {
    return userOf((await fa.signInWithCredential(this.auth, credentialOf(credentialJson))).user);
  }

  async reauthenticateWithCredentialJson(credentialJson: string): Promise<string | null> {
    const credential = credentialOf(credentialJson);
    await fa.reauthenticateWithCredential(this.requireUser(), credential);
    return credential.accessToken ?? null;
  }

  revokeAppleAccessToken(accessToken: string): Promise<void> {
    return fa.revokeAccessToken(this.auth, accessToken);
  }

  async refreshIdToken(): Promise<void> {
    await this.requireUser().getIdToken(true);
  }

  signOut(): Promise<void> {
    return fa.signOut(this.auth);
  }

  private requireUser(): fa.User {
    const user = this.auth.currentUser;
    if (!user) throw new CloudError('auth/no-current-user', 'No user is signed in.');
    return user;
  }
}

function credentialOf(credentialJson: string): fa.OAuthCredential {
  const credential = fa.OAuthCredential.fromJSON(credentialJson);
  if (!credential) throw new CloudError('auth/invalid-credential', 'The sign-in credential could not be read.');
  return credential;
}

function userOf(user: fa.User): CloudUser {
  return Object.freeze({
    uid: user.uid,
    email: user.email,
    displayName: user.displayName,
    photoURL: user.photoURL,
    emailVerified: user.emailVerified,
    providerIds: Object.freeze(user.providerData.map((info) => info.providerId)),
  });
}
