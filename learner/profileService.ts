// The learner profile in the cloud: create, read, update with the public mirror, export and
// account deletion.
import { serviceKey } from '../base/services/registry';
import type { SettingsStore } from '../base/settings/settingsStore';
import {
  COLLECTIONS,
  collection,
  dayKey,
  errorCode,
  query,
  readDoc,
  readDocServerFirst,
  recordReads,
  runQuery,
  weekId,
  where,
  withReadScope,
  type CloudServices,
  type CloudUser,
  type DocumentData,
} from '../cloud';
import { EXPORTED_PREFERENCES, GAMIFICATION_FIELDS, PROFILE_FIELDS, PROGRESS_FIELDS } from './exportFields';
import type { LearnerDocument } from './learnerDocument';
import { createLearnerDocument, learnerRef, publicProfileRef, updateLearnerDocument } from './learnerWrites';
import { fullPublicProfile, type PublicProfile } from './publicProfile';

const SERVER_RETRY_DELAY_MS = 350;
const PROFILE_SCOPE = 'profile/load';
const PUBLIC_PROFILE_SCOPE = 'profile/public_load';

/** What onboarding hands over when it completes; spread into the new learner document. */
export interface OnboardingFields {
  firstName?: string;
  lastName?: string;
  thaiFirstName?: string;
  thaiLastName?: string;
  speakingLevel?: string;
  readingLevel?: string;
  learningGoal?: string;
  hasCompletedOnboardingV2?: boolean;
  [field: string]: unknown;
}

export const DELETE_ACCOUNT_ERROR_CODES = ['requires-recent-login', 'partial-account-deletion', 'unknown'] as const;
export type DeleteAccountErrorCode = (typeof DELETE_ACCOUNT_ERROR_CODES)[number];

/** A failed account deletion; the function's own message is kept for the log, screens show their text. */
export class DeleteUserAccountError extends Error {
  constructor(
    readonly code: DeleteAccountErrorCode,
    message: string,
    override readonly cause?: unknown,
  ) {
    super(message);
    this.name = 'DeleteUserAccountError';
  }
}

export interface DeletionReport {
  deletedFirestoreTargets: string[];
  deletedStoragePrefixes: string[];
}

export interface UserDataExport {
  exportedAt: string;
  exportVersion: '1.1';
  accountData: LearnerDocument;
  profile: Record<string, unknown>;
  gamification: Record<string, unknown>;
  progress: Record<string, unknown>;
  customVocabulary: { words: DocumentData[]; lessons: DocumentData[] };
  speeches: DocumentData[];
  readingSessions: DocumentData[];
  cultureSessions: DocumentData[];
  preferences: Record<string, string | null>;
}

export interface DeviceInfo {
  platform: string;
  operatingSystem?: string;
  webViewVersion?: string;
  appLanguage: string;
}

export interface UserProfileServiceOptions {
  cloud: () => Promise<CloudServices>;
  settings: SettingsStore;
  isOnline: () => boolean;
  /** What is known about this device; a failure only warns. */
  deviceInfo: () => DeviceInfo;
  /** Offers a finished file for download (a link with a download name in the page). */
  offerDownload: (fileName: string, contents: Blob) => void;
  sleep?: (ms: number) => Promise<void>;
  now?: () => Date;
  log?: Pick<Console, 'warn' | 'error'>;
}

export type UserProfileService = ReturnType<typeof createUserProfileService>;

export const PROFILES = serviceKey<UserProfileService>('profiles');

const pick = (record: LearnerDocument, fields: readonly string[]) => Object.fromEntries(fields.map((field) => [field, record[field]]));
const trimmed = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The file name of a data export: orvana-data-<name>-<YYYY-MM-DD>.json, name and date in safe characters. */
export function exportFileName(name: string, now: Date): string {
  const safe = (name.trim() || 'user').replace(/[^\p{L}\p{N}.-]/gu, '-');
  return `orvana-data-${safe}-${now.toISOString().slice(0, 10)}.json`;
}

/**
 * The new learner document: the account's identity, the onboarding fields, names from the
 * account's display name where onboarding gave none, and the starting points and streak.
 */
export function profileCreationRecord(user: CloudUser, fields: OnboardingFields, deviceInfo: DeviceInfo | undefined, now: Date): LearnerDocument {
  const nameWords = trimmed(user.displayName).split(/\s+/).filter(Boolean);
  const thaiFirstName = trimmed(fields.thaiFirstName);
  const thaiLastName = trimmed(fields.thaiLastName);
  return {
    ...fields,
    uid: user.uid,
    email: user.email,
    displayName: user.displayName,
    photoURL: user.photoURL,
    deviceInfo,
    firstName: trimmed(fields.firstName) || nameWords[0] || '',
    lastName: trimmed(fields.lastName) || nameWords.slice(1).join(' '),
    thaiFirstName,
    thaiLastName,
    thaiName: `${thaiFirstName} ${thaiLastName}`.trim(),
    speakingLevel: fields.speakingLevel ?? 'beginner',
    readingLevel: fields.readingLevel ?? 'beginner',
    learningGoal: fields.learningGoal ?? 'personal',
    hasCompletedOnboardingV2: Boolean(fields.hasCompletedOnboardingV2),
    totalPoints: 10,
    weeklyPoints: { [weekId(now)]: 10 },
    currentStreak: 1,
    lastActivityDate: dayKey(now),
    testScores: {},
    testRetakes: {},
    reviewSchedule: {},
  };
}

/** The deletion function's failure as one of the three codes screens tell apart. */
export function deletionErrorCode(error: unknown): DeleteAccountErrorCode {
  const details = (error as { details?: unknown } | null)?.details;
  const reason =
    (typeof details === 'object' && details !== null ? (details as { reason?: unknown }).reason : undefined) ??
    (error as { reason?: unknown } | null)?.reason;
  if (reason === 'requires-recent-login' || errorCode(error).endsWith('failed-precondition')) return 'requires-recent-login';
  if (reason === 'partial-account-deletion') return 'partial-account-deletion';
  return 'unknown';
}

/** The learner profile in the cloud: create, read, update with the public mirror, export and account deletion. */
export function createUserProfileService(options: UserProfileServiceOptions) {
  const { cloud, settings, isOnline, offerDownload, sleep = defaultSleep, now = () => new Date(), log = console } = options;

  /** From the server; one more server read 350 ms later; then whatever the store has, cache included. */
  async function getUserProfile(uid: string): Promise<LearnerDocument | null> {
    const { store } = await cloud();
    const ref = learnerRef(uid);
    const snapshot = await withReadScope(PROFILE_SCOPE, async () => {
      try {
        const first = await store.getDoc(ref, { source: 'server' });
        recordReads(1, PROFILE_SCOPE);
        return first;
      } catch (firstError) {
        log.warn('Server profile read failed, retrying before cache fallback:', firstError);
      }
      await sleep(SERVER_RETRY_DELAY_MS);
      try {
        const second = await store.getDoc(ref, { source: 'server' });
        recordReads(1, `${PROFILE_SCOPE}_server_retry`);
        return second;
      } catch (secondError) {
        log.warn('Falling back to cached profile read:', secondError);
      }
      const fallback = await store.getDoc(ref);
      recordReads(1, PROFILE_SCOPE);
      if (fallback.metadata.fromCache && isOnline()) log.warn('Profile was read from the local cache while online; it may be stale.');
      return fallback;
    });
    const data = snapshot.data();
    return data ? ({ ...data, uid } as LearnerDocument) : null;
  }

  async function getPublicUserProfile(uid: string): Promise<PublicProfile | null> {
    const { store } = await cloud();
    const snapshot = await readDoc(store, publicProfileRef(uid), { scope: PUBLIC_PROFILE_SCOPE });
    const data = snapshot.data();
    return data ? fullPublicProfile(uid, data) : null;
  }

  function collectDeviceInfo(): DeviceInfo | undefined {
    try {
      return options.deviceInfo();
    } catch (error) {
      log.warn('Could not capture account device information.', error);
      return undefined;
    }
  }

  /** Creates the learner document and its public profile; an existing document gets the fields as an update. */
  async function createUserProfile(user: CloudUser, fields: OnboardingFields): Promise<LearnerDocument> {
    const { store } = await cloud();
    const existing = await readDocServerFirst(store, learnerRef(user.uid), { scope: PROFILE_SCOPE });
    if (existing.exists()) {
      await updateLearnerDocument(store, user.uid, fields);
      return { ...(existing.data() as LearnerDocument), ...fields, uid: user.uid };
    }
    const record = profileCreationRecord(user, fields, collectDeviceInfo(), now());
    await createLearnerDocument(store, user.uid, record);
    return JSON.parse(JSON.stringify(record)) as LearnerDocument;
  }

  /** Writes the changes key by key (map entries through field paths) and mirrors the public fields. */
  async function updateUserProfile(uid: string, changes: Record<string, unknown>): Promise<void> {
    const { store } = await cloud();
    await updateLearnerDocument(store, uid, changes);
  }

  async function learnerRecords(name: string, field: string, uid: string): Promise<DocumentData[]> {
    const { store } = await cloud();
    try {
      const snapshot = await runQuery(store, query(collection(name), where(field, '==', uid)));
      return snapshot.docs.map((document) => ({ id: document.id, ...document.data() }));
    } catch (error) {
      log.error(`Failed to read ${name} for the data export:`, error);
      throw error;
    }
  }

  /** Everything the learner has stored, as one record; null when there is no profile. */
  async function exportUserData(uid: string): Promise<UserDataExport | null> {
    const profile = await getUserProfile(uid);
    if (!profile) return null;
    const [words, lessons, speeches, readingSessions, cultureSessions] = await Promise.all([
      learnerRecords(COLLECTIONS.CUSTOM_WORDS, 'uid', uid),
      learnerRecords(COLLECTIONS.CUSTOM_LESSONS, 'uid', uid),
      learnerRecords(COLLECTIONS.SPEECHES, 'uid', uid),
      learnerRecords(COLLECTIONS.READING_SESSIONS, 'uid', uid),
      learnerRecords(COLLECTIONS.CULTURE_VIEW_SESSIONS, 'userId', uid),
    ]);
    return {
      exportedAt: now().toISOString(),
      exportVersion: '1.1',
      accountData: profile,
      profile: pick(profile, PROFILE_FIELDS),
      gamification: pick(profile, GAMIFICATION_FIELDS),
      progress: pick(profile, PROGRESS_FIELDS),
      customVocabulary: { words, lessons },
      speeches,
      readingSessions,
      cultureSessions,
      preferences: Object.fromEntries(EXPORTED_PREFERENCES.map((key) => [key, settings.getRaw(key)])),
    };
  }

  /** Offers the export as a JSON file; false when there was nothing to export or it failed. */
  async function downloadUserDataAsJson(uid: string, name: string): Promise<boolean> {
    try {
      const data = await exportUserData(uid);
      if (!data) return false;
      offerDownload(exportFileName(name, now()), new Blob([JSON.stringify(data, null, 2)], { type: 'application/json' }));
      return true;
    } catch (error) {
      log.error('Failed to export user data:', error);
      return false;
    }
  }

  /** Calls the account-deletion function; its failure becomes a DeleteUserAccountError. */
  async function deleteUserAccount(): Promise<DeletionReport> {
    const { functions } = await cloud();
    let reply: { summary?: { firestoreTargets?: unknown; storagePrefixes?: unknown } } | undefined;
    try {
      reply = await functions.call('deleteUserAccount');
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      throw new DeleteUserAccountError(deletionErrorCode(error), message, error);
    }
    const list = (value: unknown) => (Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : []);
    return {
      deletedFirestoreTargets: list(reply?.summary?.firestoreTargets),
      deletedStoragePrefixes: list(reply?.summary?.storagePrefixes),
    };
  }

  return {
    getUserProfile,
    getPublicUserProfile,
    createUserProfile,
    updateUserProfile,
    exportUserData,
    downloadUserDataAsJson,
    deleteUserAccount,
  };
}
