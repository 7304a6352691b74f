// Where test results go: the lesson score and the retake mark, the unit result, and the points
// they earn. Each write reads the stored value in a transaction and changes only its own map
// entry, so a result another device wrote is neither lost nor lowered. Offline, the same entry
// is written on the cached document without waiting for the server.
import { serviceKey } from '../../base/services/registry';
import { isOfflineError, readDoc, startWithoutWaiting, type DocumentStore, type FieldPath } from '../../cloud';
import { learnerEntryPath, learnerRef, testScores, unitTestScores, updateLearnerDocument, updateLearnerDocumentInTransaction, type LearnerFields, type UnitTestResult } from '../../learner';
import { lessonTestPoints, lessonTestPointsLabel, storedLessonScore, unitTestOutcome, unitTestPointsLabel, type UnitOutcome } from './testGrading';

export type LessonAttemptKind = 'first' | 'retake' | 'regrade';

export interface SavedLessonScore {
  stored: number;
  points: number;
}

export interface TestResultsService {
  /** Stores the score unless a higher one is stored, marks a retake, and awards the rise. */
  saveLessonTestScore(uid: string, lessonId: string, score: number, kind: LessonAttemptKind): Promise<SavedLessonScore>;
  /** Stores a pass that beats the stored result and awards its points; a fail changes nothing. */
  saveUnitTestResult(uid: string, unit: number, result: UnitTestResult, passMark: number): Promise<UnitOutcome>;
}

export const TEST_RESULTS = serviceKey<TestResultsService>('testResults');

export interface TestResultsOptions {
  store: () => Promise<DocumentStore>;
  addPoints(uid: string, points: number, label: string): Promise<unknown>;
  /** Shows the points earned, once awarded. */
  showPoints?(points: number): void;
}

type Entries = Array<[FieldPath, unknown]>;

export function createTestResultsService({ store: openStore, addPoints, showPoints }: TestResultsOptions): TestResultsService {
  /** Reads the learner, plans the entries from it, writes them; the plan of what was read is returned. */
  async function write<T>(uid: string, plan: (learner: LearnerFields) => { entries: Entries; result: T }, offlineFailure: string): Promise<T> {
    const store = await openStore();
    try {
      return await store.runTransaction(async (transaction) => {
        const snapshot = await transaction.get(learnerRef(uid));
        const planned = plan(snapshot.data() ?? {});
        if (snapshot.exists() && planned.entries.length) updateLearnerDocumentInTransaction(transaction, uid, planned.entries);
        return planned.result;
      });
    } catch (error) {
      if (!isOfflineError(error)) throw error;
      const snapshot = await readDoc(store, learnerRef(uid));
      const planned = plan(snapshot.data() ?? {});
      if (snapshot.exists() && planned.entries.length) startWithoutWaiting(() => updateLearnerDocument(store, uid, planned.entries), offlineFailure);
      return planned.result;
    }
  }

  async function award(uid: string, points: number, label: string): Promise<void> {
    if (points <= 0) return;
    try {
      await addPoints(uid, points, label);
      showPoints?.(points);
    } catch (error) {
      console.warn('Failed to award test points:', error);
    }
  }

  return {
    async saveLessonTestScore(uid, lessonId, score, kind) {
      const saved = await write(
        uid,
        (learner) => {
          const previous = testScores(learner)[lessonId];
          const stored = storedLessonScore(previous, score);
          const entries: Entries = [];
          if (stored !== previous) entries.push([learnerEntryPath('testScores', lessonId), stored]);
          if (kind === 'retake') entries.push([learnerEntryPath('testRetakes', lessonId), true]);
          return { entries, result: { stored, points: lessonTestPoints(previous, stored) } };
        },
        'Failed to save the test score:',
      );
      await award(uid, saved.points, lessonTestPointsLabel(lessonId, kind));
      return saved;
    },

    async saveUnitTestResult(uid, unit, result, passMark) {
      const outcome = await write(
        uid,
        (learner) => {
          const planned = unitTestOutcome(unitTestScores(learner)[String(unit)], result.score, passMark);
          return { entries: planned.store ? [[learnerEntryPath('unitTestScores', String(unit)), { ...result }]] : [], result: planned };
        },
        'Failed to save the unit test result:',
      );
      await award(uid, outcome.points, unitTestPointsLabel(unit, result.isPlacementTest, outcome.passBonus));
      return outcome;
    },
  };
}
