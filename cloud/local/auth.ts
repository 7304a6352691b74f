import { MIN_PASSWORD_LENGTH, type CloudAuth, type CloudUser, type Unsubscribe } from '../contract';
import { CloudError } from '../errors';
import { randomId } from '../refs';
import type { LocalChannel } from './channel';
import { inTransaction, requestResult, STORES } from './database';
import { isEmailAddress } from './emailAddress';
import { hashPassword, verifyPassword, type PasswordHash } from './passwords';

export interface StoredAccount {
  readonly uid: string;
  /** Lower-case, the key accounts are found by. */
  readonly email: string;
  readonly password: PasswordHash;
  readonly createdAt: number;
}

interface StoredSession {
  readonly key: 'current';
  readonly uid: string;
}

const SESSION_KEY = 'current';
const UID_LENGTH = 28;
const NEEDS_CLOUD = "needs Orvana's cloud service, which is not configured on this computer";

interface Observer {
  readonly notify: (user: CloudUser | null) => void;
  started: boolean;
}

/** E-mail and password accounts kept on this computer; the session survives restarts. */
export class LocalAuth implements CloudAuth {
  private user: CloudUser | null = null;
  private readonly observers = new Set<Observer>();
  private readonly ready: Promise<void>;
  private readonly stopChannel: () => void;

  constructor(
    private readonly db: IDBDatabase,
    private readonly channel: LocalChannel,
    private readonly passwordIterations?: number,
  ) {
    this.ready = this.loadSession();
    this.stopChannel = channel.subscribe((message) => {
      if (message.type === 'session') void this.loadSession();
    });
  }

  get currentUser(): CloudUser | null {
    return this.user;
  }

  /** Resolves once the saved session has been read. */
  whenReady(): Promise<void> {
    return this.ready;
  }

  onAuthStateChanged(notify: (user: CloudUser | null) => void): Unsubscribe {
    const observer: Observer = { notify, started: false };
    this.observers.add(observer);
    void this.ready.then(() => {
      if (!this.observers.has(observer) || observer.started) return;
      observer.started = true;
      notify(this.user);
    });
    return () => this.observers.delete(observer);
  }

  async signInWithEmailAndPassword(email: string, password: string): Promise<CloudUser> {
    const key = checkEmail(email);
    await this.ready;
    const account = await this.findAccount(key);
    if (!account) throw new CloudError('auth/user-not-found', 'There is no account with this e-mail address on this computer.');
    if (!(await verifyPassword(password, account.password))) throw new CloudError('auth/wrong-password', 'The password is not right.');
    await inTransaction(this.db, [STORES.session], 'readwrite', async (transaction) => {
      transaction.objectStore(STORES.session).put({ key: SESSION_KEY, uid: account.uid } satisfies StoredSession);
    });
    const user = userOf(account);
    this.changeUser(user);
    return user;
  }

  async createUserWithEmailAndPassword(email: string, password: string): Promise<CloudUser> {
    const key = checkEmail(email);
    if ([...password].length < MIN_PASSWORD_LENGTH) {
      throw new CloudError('auth/weak-password', `Password should be at least ${MIN_PASSWORD_LENGTH} characters.`);
    }
    await this.ready;
    // Hash before the database transaction opens: it would close while waiting for the hash.
    const account: StoredAccount = {
      uid: randomId(UID_LENGTH),
      email: key,
      password: await hashPassword(password, this.passwordIterations),
      createdAt: Date.now(),
    };
    await inTransaction(this.db, [STORES.accounts, STORES.session], 'readwrite', async (transaction) => {
      const accounts = transaction.objectStore(STORES.accounts);
      if ((await requestResult(accounts.index('email').count(key))) > 0) {
        throw new CloudError('auth/email-already-in-use', 'An account with this e-mail address already exists on this computer.');
      }
      accounts.add(account);
      transaction.objectStore(STORES.session).put({ key: SESSION_KEY, uid: account.uid } satisfies StoredSession);
    });
    const user = userOf(account);
    this.changeUser(user);
    return user;
  }

  async sendPasswordResetEmail(): Promise<void> {
    throw new CloudError('auth/operation-not-allowed', `Password reset e-mails: this ${NEEDS_CLOUD}.`);
  }

  async signInWithCredentialJson(): Promise<CloudUser> {
    throw new CloudError('auth/operation-not-allowed', `Google and Apple sign-in: this ${NEEDS_CLOUD}.`);
  }

  async reauthenticateWithCredentialJson(): Promise<string | null> {
    throw new CloudError('auth/operation-not-allowed', `Apple sign-in: this ${NEEDS_CLOUD}.`);
  }

  async revokeAppleAccessToken(): Promise<void> {
    throw new CloudError('auth/operation-not-allowed', `Apple sign-in: this ${NEEDS_CLOUD}.`);
  }

  /** There is no token here; the refresh checks that the account still exists, as the real one would. */
  async refreshIdToken(): Promise<void> {
    await this.ready;
    const user = this.user;
    if (!user) throw new CloudError('auth/no-current-user', 'No user is signed in.');
    const account = await inTransaction(this.db, [STORES.accounts], 'readonly', (transaction) =>
      requestResult(transaction.objectStore(STORES.accounts).get(user.uid) as IDBRequest<StoredAccount | undefined>),
    );
    if (!account) {
      await this.signOut();
      throw new CloudError('auth/user-not-found', 'This account no longer exists on this computer.');
    }
  }

  async signOut(): Promise<void> {
    await this.ready;
    await inTransaction(this.db, [STORES.session], 'readwrite', async (transaction) => {
      transaction.objectStore(STORES.session).delete(SESSION_KEY);
    });
    this.changeUser(null);
  }

  /** Called after the account and its session were removed from the database. */
  accountDeleted(): void {
    this.changeUser(null);
  }

  close(): void {
    this.stopChannel();
    this.observers.clear();
  }

  private async findAccount(email: string): Promise<StoredAccount | undefined> {
    return inTransaction(this.db, [STORES.accounts], 'readonly', (transaction) =>
      requestResult(transaction.objectStore(STORES.accounts).index('email').get(email) as IDBRequest<StoredAccount | undefined>),
    );
  }

  private async loadSession(): Promise<void> {
    const account = await inTransaction(this.db, [STORES.session, STORES.accounts], 'readonly', async (transaction) => {
      const session = (await requestResult(transaction.objectStore(STORES.session).get(SESSION_KEY))) as StoredSession | undefined;
      if (!session) return undefined;
      return (await requestResult(transaction.objectStore(STORES.accounts).get(session.uid))) as StoredAccount | undefined;
    });
    const user = account ? userOf(account) : null;
    if (user?.uid !== this.user?.uid) this.setUser(user, false);
  }

  private changeUser(user: CloudUser | null): void {
    this.setUser(user, true);
  }

  private setUser(user: CloudUser | null, announce: boolean): void {
    this.user = user;
    if (announce) this.channel.post({ type: 'session' });
    for (const observer of this.observers) if (observer.started) observer.notify(user);
  }
}

function checkEmail(email: string): string {
  if (typeof email !== 'string' || !isEmailAddress(email)) throw new CloudError('auth/invalid-email', 'The e-mail address is not valid.');
  return email.toLowerCase();
}

function userOf(account: StoredAccount): CloudUser {
  return Object.freeze({
    uid: account.uid,
    email: account.email,
    displayName: null,
    photoURL: null,
    emailVerified: false,
    providerIds: Object.freeze(['password']),
  });
}
