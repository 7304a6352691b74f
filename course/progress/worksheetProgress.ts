// The learner's checked worksheet exercises in the learner document: read a lesson's, save one,
// clear one. Each write changes one entry through its field path, inside a transaction that
// checks the learner exists; offline, the same entry is written on the cached document without
// waiting for the server. Entries another window or device wrote meanwhile are never touched.
import { serviceKey } from '../../base/services/registry';
import { deleteField, isOfflineError, readDoc, startWithoutWaiting, type DocumentStore } from '../../cloud';
import {
  learnerEntryPath,
  learnerRef,
  updateLearnerDocument,
  updateLearnerDocumentInTransaction,
  worksheetProgress,
  type WorksheetSubmission,
} from '../../learner';

export type { WorksheetSubmission };

/** A lesson's stored submissions by item position (as text, counting notes). */
export type LessonSubmissions = Readonly<Record<string, WorksheetSubmission>>;

export interface WorksheetProgressService {
  /** Empty when the learner, the document or the lesson's entry is missing. */
  getWorksheetProgress(uid: string | null, lessonId: string): Promise<LessonSubmissions>;
  saveWorksheetProgress(uid: string | null, lessonId: string, position: number, submission: WorksheetSubmission): Promise<void>;
  /** Removes one submission; the lesson's map stays, possibly empty. */
  clearWorksheetProgress(uid: string | null, lessonId: string, position: number): Promise<void>;
}

export const WORKSHEET_PROGRESS = serviceKey<WorksheetProgressService>('worksheetProgress');

export const MISSING_LEARNER_LOG = '[Firestore] User document does not exist';

export function createWorksheetProgressService(openStore: () => Promise<DocumentStore>): WorksheetProgressService {
  // Writes reach the store in the order they were made, and a read waits for those before it,
  // so a worksheet reopened at once shows what was just checked.
  let writes: Promise<unknown> = Promise.resolve();
  function inOrder(write: () => Promise<void>): Promise<void> {
    const done = writes.then(write, write);
    writes = done.catch(() => undefined);
    return done;
  }

  /** Writes one entry; `reportMissing` logs a missing learner, which otherwise makes the write a no-op. */
  async function writeEntry(uid: string, lessonId: string, position: number, value: unknown, reportMissing: boolean, offlineFailure: string) {
    const store = await openStore();
    const update = [[learnerEntryPath('worksheetProgress', lessonId, String(position)), value]] as const;
    const missing = () => {
      if (reportMissing) console.warn(MISSING_LEARNER_LOG);
    };
    try {
      await store.runTransaction(async (transaction) => {
        if (!(await transaction.get(learnerRef(uid))).exists()) return missing();
        updateLearnerDocumentInTransaction(transaction, uid, update);
      });
    } catch (error) {
      if (!isOfflineError(error)) throw error;
      if (!(await readDoc(store, learnerRef(uid))).exists()) return missing();
      startWithoutWaiting(() => updateLearnerDocument(store, uid, update), offlineFailure);
    }
  }

  return {
    async getWorksheetProgress(uid, lessonId) {
      if (!uid || !lessonId) return {};
      await writes;
      const snapshot = await readDoc(await openStore(), learnerRef(uid));
      return snapshot.exists() ? (worksheetProgress(snapshot.data()!)[lessonId] ?? {}) : {};
    },

    async saveWorksheetProgress(uid, lessonId, position, submission) {
      if (!uid || !lessonId) return;
      const entry = { type: submission.type, results: [...submission.results] };
      await inOrder(() => writeEntry(uid, lessonId, position, entry, true, 'Failed to save worksheet progress:'));
    },

    async clearWorksheetProgress(uid, lessonId, position) {
      if (!uid || !lessonId) return;
      await inOrder(() => writeEntry(uid, lessonId, position, deleteField(), false, 'Failed to clear worksheet progress:'));
    },
  };
}
