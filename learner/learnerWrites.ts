// Every write to the learner document goes through here: field by field, map entries through
// field paths built from parts, with the public profile mirrored in the same atomic write.
import {
  COLLECTIONS,
  doc,
  FieldPath,
  isPlainObject,
  stripUndefined,
  toFieldPath,
  type DocumentData,
  type DocumentRef,
  type DocumentStore,
  type Transaction,
  type UpdateData,
} from '../cloud';
import { fullPublicProfile, projectPublicProfile } from './publicProfile';

/** Map fields of the learner document, changed key by key: their keys may contain dots ("1.3"). */
export const LEARNER_MAP_FIELDS = [
  'testScores',
  'testRetakes',
  'unitTestScores',
  'weeklyPoints',
  'reviewSchedule',
  'worksheetProgress',
  'readingProgress',
  'readingPagesViewed',
  'conversationPracticeCounts',
] as const;

export type LearnerMapField = (typeof LEARNER_MAP_FIELDS)[number];

/**
 * The path of one entry of a map field, built from parts, so that a key like "1.3" stays one
 * key: `[learnerEntryPath('worksheetProgress', '1.3', '4'), submission]` writes one submission.
 */
export function learnerEntryPath(field: LearnerMapField, ...keys: [string, ...string[]]): FieldPath {
  return new FieldPath(field, ...keys);
}

export function learnerRef(uid: string): DocumentRef {
  return doc(COLLECTIONS.USERS, uid);
}

export function publicProfileRef(uid: string): DocumentRef {
  return doc(COLLECTIONS.PUBLIC_PROFILES, uid);
}

/**
 * An update of the learner document as field paths built from parts. In the record form a map
 * value of a learner map field becomes one entry per key, so a partial map never replaces the
 * stored map and a key with dots stays one key. Pairs given as a list are taken as they are.
 */
export function learnerUpdateEntries(update: UpdateData): Array<[FieldPath, unknown]> {
  if (Array.isArray(update)) {
    return (update as ReadonlyArray<readonly [string | FieldPath, unknown]>)
      .filter(([, value]) => value !== undefined)
      .map(([path, value]) => [toFieldPath(path), stripUndefined(value)]);
  }
  const entries: Array<[FieldPath, unknown]> = [];
  for (const [key, value] of Object.entries(stripUndefined(update as Record<string, unknown>))) {
    if ((LEARNER_MAP_FIELDS as readonly string[]).includes(key) && isPlainObject(value)) {
      for (const [mapKey, entry] of Object.entries(value)) entries.push([new FieldPath(key, mapKey), entry]);
    } else {
      entries.push([toFieldPath(key), value]);
    }
  }
  return entries;
}

/** Creates the learner document and its full public profile together. */
export async function createLearnerDocument(store: DocumentStore, uid: string, record: DocumentData): Promise<void> {
  const data = stripUndefined(record);
  await store.batch().set(learnerRef(uid), data).set(publicProfileRef(uid), fullPublicProfile(uid, data)).commit();
}

/** Updates the learner document; public fields go to the public profile in the same atomic write. */
export async function updateLearnerDocument(store: DocumentStore, uid: string, update: UpdateData): Promise<void> {
  const entries = learnerUpdateEntries(update);
  const batch = store.batch().update(learnerRef(uid), entries);
  const projection = projectPublicProfile(uid, entries);
  if (projection) batch.set(publicProfileRef(uid), projection, { merge: true });
  await batch.commit();
}

/** The same update as part of a transaction; the public-profile write joins it. */
export function updateLearnerDocumentInTransaction(transaction: Transaction, uid: string, update: UpdateData): void {
  const entries = learnerUpdateEntries(update);
  transaction.update(learnerRef(uid), entries);
  const projection = projectPublicProfile(uid, entries);
  if (projection) transaction.set(publicProfileRef(uid), projection, { merge: true });
}

/** Merges fields into the learner document (creating it if needed), mirroring public fields. */
export async function mergeLearnerDocument(store: DocumentStore, uid: string, data: DocumentData): Promise<void> {
  const clean = stripUndefined(data);
  const batch = store.batch().set(learnerRef(uid), clean, { merge: true });
  const projection = projectPublicProfile(
    uid,
    Object.entries(clean).map(([key, value]) => [new FieldPath(key), value]),
  );
  if (projection) batch.set(publicProfileRef(uid), projection, { merge: true });
  await batch.commit();
}
