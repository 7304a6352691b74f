import { inTransaction, requestResult, STORES } from './database';
import type { StoredDocument } from './storedDocument';

/** Fields that name a record's owner across the app's collections. */
const OWNER_FIELDS = ['uid', 'userId', 'user_id', 'blockerUid', 'uploaderUserId'] as const;

export interface DeletionSummary {
  readonly firestoreTargets: string[];
  readonly storagePrefixes: string[];
}

export interface DeletionResult {
  readonly summary: DeletionSummary;
  readonly documentPaths: string[];
  readonly filePaths: string[];
}

/**
 * A document is the learner's when it lies under users/{uid}, is keyed by the uid
 * (public_profiles/{uid}, reading_stats/{uid}) or by "<uid>_…" (daily plan completions, blocks,
 * personal lessons), or names the learner in an owner field.
 */
export function belongsToLearner(document: Pick<StoredDocument, 'path' | 'data'>, uid: string): boolean {
  const parts = document.path.split('/');
  if (parts[0] === 'users' && parts[1] === uid) return true;
  if (parts.length === 2 && (parts[1] === uid || parts[1].startsWith(`${uid}_`))) return true;
  return OWNER_FIELDS.some((field) => document.data[field] === uid);
}

/** Stored files are the learner's when a folder of their path is the uid ("profile-photos/{uid}/…"). */
export function learnerFilePrefix(path: string, uid: string): string | null {
  const parts = path.split('/');
  const at = parts.indexOf(uid);
  return at >= 0 && at < parts.length - 1 ? `${parts.slice(0, at + 1).join('/')}/` : null;
}

/** Removes the learner's documents, files, account and session in one database transaction. */
export async function deleteLearner(db: IDBDatabase, uid: string): Promise<DeletionResult> {
  return inTransaction(db, [STORES.documents, STORES.files, STORES.accounts, STORES.session], 'readwrite', async (transaction) => {
    const documents = transaction.objectStore(STORES.documents);
    const files = transaction.objectStore(STORES.files);
    const documentPaths: string[] = [];
    for (const document of (await requestResult(documents.getAll())) as StoredDocument[]) {
      if (!belongsToLearner(document, uid)) continue;
      documentPaths.push(document.path);
      documents.delete(document.path);
    }
    const filePaths: string[] = [];
    const prefixes = new Set<string>();
    for (const path of (await requestResult(files.getAllKeys())) as string[]) {
      const prefix = learnerFilePrefix(path, uid);
      if (prefix === null) continue;
      prefixes.add(prefix);
      filePaths.push(path);
      files.delete(path);
    }
    transaction.objectStore(STORES.accounts).delete(uid);
    const session = (await requestResult(transaction.objectStore(STORES.session).get('current'))) as { uid: string } | undefined;
    if (session?.uid === uid) transaction.objectStore(STORES.session).delete('current');
    return { summary: { firestoreTargets: documentPaths, storagePrefixes: [...prefixes] }, documentPaths, filePaths };
  });
}

