import type { CollectionRef, DocumentRef } from './refs';
import type { Query } from './query';
import type { DocumentData, DocumentSnapshot, QuerySnapshot } from './snapshots';
import type { FieldPath } from './values';

export type Unsubscribe = () => void;

/** Where a read comes from: "default" asks the server and uses the cache when offline. */
export type ReadSource = 'default' | 'server' | 'cache';

export interface ReadOptions {
  readonly source?: ReadSource;
}

export interface ListenOptions {
  /** Also deliver snapshots that differ only in their metadata. */
  readonly includeMetadataChanges?: boolean;
}

export interface SnapshotObserver<T> {
  next(snapshot: T): void;
  error?(error: Error): void;
}

export interface SetOptions {
  /** Merge into the stored document (maps deeply) instead of replacing it. */
  readonly merge?: boolean;
}

/**
 * Fields to change. In the record form keys are dotted field paths; in the list form each
 * path is a FieldPath (parts taken literally) or a dotted string.
 */
export type UpdateData = Readonly<Record<string, unknown>> | ReadonlyArray<readonly [string | FieldPath, unknown]>;

export interface Transaction {
  /** Reads inside the transaction; every read must come before the first write. */
  get(ref: DocumentRef): Promise<DocumentSnapshot>;
  set(ref: DocumentRef, data: DocumentData, options?: SetOptions): Transaction;
  update(ref: DocumentRef, data: UpdateData): Transaction;
  delete(ref: DocumentRef): Transaction;
}

export interface WriteBatch {
  set(ref: DocumentRef, data: DocumentData, options?: SetOptions): WriteBatch;
  update(ref: DocumentRef, data: UpdateData): WriteBatch;
  delete(ref: DocumentRef): WriteBatch;
  /** Applies every operation or none. */
  commit(): Promise<void>;
}

export interface TransactionOptions {
  /** Attempts before giving up with "failed-precondition" (default 5). */
  readonly maxAttempts?: number;
}

/** The most operations one batch may hold. */
export const MAX_BATCH_OPERATIONS = 500;

export interface DocumentStore {
  getDoc(ref: DocumentRef, options?: ReadOptions): Promise<DocumentSnapshot>;
  getDocs(target: Query | CollectionRef, options?: ReadOptions): Promise<QuerySnapshot>;
  onDocSnapshot(ref: DocumentRef, observer: SnapshotObserver<DocumentSnapshot>, options?: ListenOptions): Unsubscribe;
  onQuerySnapshot(target: Query | CollectionRef, observer: SnapshotObserver<QuerySnapshot>, options?: ListenOptions): Unsubscribe;
  setDoc(ref: DocumentRef, data: DocumentData, options?: SetOptions): Promise<void>;
  /** Fails with "not-found" when the document does not exist. */
  updateDoc(ref: DocumentRef, data: UpdateData): Promise<void>;
  addDoc(collection: CollectionRef, data: DocumentData): Promise<DocumentRef>;
  deleteDoc(ref: DocumentRef): Promise<void>;
  /** Optimistic: `run` may be called again when the documents it read change before the commit. */
  runTransaction<T>(run: (transaction: Transaction) => Promise<T>, options?: TransactionOptions): Promise<T>;
  batch(): WriteBatch;
  /** Goes offline: server reads fail "unavailable", default reads use the cache, writes wait for the network. */
  disableNetwork(): Promise<void>;
  enableNetwork(): Promise<void>;
}

export interface CloudUser {
  readonly uid: string;
  readonly email: string | null;
  readonly displayName: string | null;
  readonly photoURL: string | null;
  readonly emailVerified: boolean;
  /** Sign-in providers of the account: "password", "google.com", "apple.com". */
  readonly providerIds: readonly string[];
}

/** The shortest password the account service accepts (in characters), on either back end. */
export const MIN_PASSWORD_LENGTH = 6;

export interface CloudAuth {
  readonly currentUser: CloudUser | null;
  /** Reports the current user (or null) once at start, then on every change. */
  onAuthStateChanged(observer: (user: CloudUser | null) => void): Unsubscribe;
  signInWithEmailAndPassword(email: string, password: string): Promise<CloudUser>;
  createUserWithEmailAndPassword(email: string, password: string): Promise<CloudUser>;
  sendPasswordResetEmail(email: string): Promise<void>;
  /** Signs in with an OAuth credential in the account service's JSON form (from the browser sign-in). */
  signInWithCredentialJson(credentialJson: string): Promise<CloudUser>;
  /**
   * Re-authenticates the current user with a credential from the browser sign-in (popups cannot
   * run in the app's window); resolves the provider's access token it carries, or null.
   */
  reauthenticateWithCredentialJson(credentialJson: string): Promise<string | null>;
  revokeAppleAccessToken(accessToken: string): Promise<void>;
  /** Forces a refresh of the current user's ID token. */
  refreshIdToken(): Promise<void>;
  signOut(): Promise<void>;
}

export interface UploadMetadata {
  readonly contentType?: string;
  readonly cacheControl?: string;
  readonly customMetadata?: Readonly<Record<string, string>>;
}

export interface StoredFileMetadata {
  readonly fullPath: string;
  readonly name: string;
  readonly size: number;
  readonly contentType: string | null;
  readonly cacheControl: string | null;
  readonly customMetadata: Readonly<Record<string, string>>;
  /** ISO times. */
  readonly timeCreated: string;
  readonly updated: string;
}

export interface FileStorage {
  upload(path: string, data: Blob | ArrayBuffer | Uint8Array, metadata?: UploadMetadata): Promise<StoredFileMetadata>;
  /** A stable address of the form "…/o/<encoded path>?alt=media". */
  getDownloadUrl(path: string): Promise<string>;
  getBytes(path: string): Promise<ArrayBuffer>;
  getMetadata(path: string): Promise<StoredFileMetadata>;
  /** Fails with "storage/object-not-found" when nothing is stored at the path. */
  delete(path: string): Promise<void>;
  /** Turns a stored download address into one an image or audio element can show. */
  displayUrl(downloadUrl: string): Promise<string>;
}

export interface CallOptions {
  /** Client time-out; the call fails with "deadline-exceeded" after it. */
  readonly timeoutMs?: number;
}

export interface CloudFunctions {
  /** Calls a function by name with one record and resolves its reply record. */
  call<Reply = unknown>(name: string, data?: Readonly<Record<string, unknown>>, options?: CallOptions): Promise<Reply>;
}

export interface AppCheckService {
  /** False when requests need no attestation (nothing to attest to). */
  readonly enabled: boolean;
  getToken(forceRefresh?: boolean): Promise<string>;
}

export interface PushMessage {
  readonly title?: string;
  readonly body?: string;
  readonly data: Readonly<Record<string, string>>;
}

export interface MessagingService {
  isSupported(): Promise<boolean>;
  getToken(): Promise<string>;
  deleteToken(): Promise<boolean>;
  onMessage(handler: (message: PushMessage) => void): Unsubscribe;
}

export interface CloudCapabilities {
  readonly kind: 'local' | 'firebase';
  /** Google and Apple sign-in through the browser. */
  readonly federatedSignIn: boolean;
  readonly passwordResetEmail: boolean;
  /** The learner's data stays on this computer. */
  readonly dataStaysOnDevice: boolean;
}

export interface CloudServices {
  readonly capabilities: CloudCapabilities;
  readonly auth: CloudAuth;
  readonly store: DocumentStore;
  readonly storage: FileStorage;
  readonly functions: CloudFunctions;
  readonly appCheck: AppCheckService;
  readonly messaging: MessagingService;
  /** Releases connections and listeners; the page never needs it, tests and tools do. */
  close(): Promise<void>;
}
