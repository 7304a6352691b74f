// Awards, streak freezes and transfers between learners: read-compute-write transactions on the
// learner document, with the public profile mirrored in the same transaction.
import { serviceKey } from '../../base/services/registry';
import { hasErrorCode, increment, isOfflineError, readDoc, startWithoutWaiting, weekId, type DocumentData, type DocumentStore, type Transaction } from '../../cloud';
import { learnerRef, publicProfileRef, updateLearnerDocument, updateLearnerDocumentInTransaction, weekPoints } from '../../learner';
import { planAward, planPageView, readingPageKey, type AwardPlan, type StreakResult } from './awardPlans';

export const PROFILE_MISSING = 'User profile does not exist';
export const STREAK_FREEZE_COST = 50;
export const END_STREAK_COST = 500;
/** Attempts of an award when transactions keep colliding. */
const AWARD_ATTEMPTS = 3;
const READING_MINUTE_POINTS = 10;
const READING_MAX_MS = 30 * 60_000;

export interface PointsServiceOptions {
  store: () => Promise<DocumentStore>;
  now?: () => Date;
  /** Waits between contention retries (tests record them). */
  wait?: (ms: number) => Promise<void>;
}

export interface PointsService {
  /** `label` names the activity for readers of the code; it changes nothing. */
  addPoints(uid: string | null | undefined, points: number, label?: string): Promise<StreakResult>;
  /** 10 points per active minute, at most 30 minutes counted; resolves the points awarded. */
  addReadingPoints(uid: string | null | undefined, activeMs: number): Promise<number>;
  /** True when this first view of the page earned its 5 points, false when it had earned them before. */
  trackReadingPageView(uid: string, itemId: string, page: number | string): Promise<boolean>;
  purchaseStreakFreeze(uid: string | null | undefined): Promise<void>;
  donateWeeklyPoints(fromUid: string, toUid: string, amount: number): Promise<void>;
  endUserStreak(fromUid: string, targetUid: string): Promise<void>;
}

export const POINTS = serviceKey<PointsService>('points');

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

async function learnerIn(transaction: Transaction, uid: string, missing = PROFILE_MISSING): Promise<DocumentData> {
  const snapshot = await transaction.get(learnerRef(uid));
  if (!snapshot.exists()) throw new Error(missing);
  return snapshot.data()!;
}

/** Another learner is addressed through their public profile, the part of them others may read. */
async function requireOtherLearner(transaction: Transaction, uid: string): Promise<void> {
  if (!(await transaction.get(publicProfileRef(uid))).exists()) throw new Error('That learner does not exist');
}

function weekChange(week: string, delta: number): DocumentData {
  return { weeklyPoints: { [week]: increment(delta) } };
}

export function createPointsService({ store: openStore, now = () => new Date(), wait = sleep }: PointsServiceOptions): PointsService {
  /**
   * Runs an award plan in a transaction. Contention is retried after 100 ms and 200 ms; when the
   * store is offline the same plan runs on the (possibly cached) document and its write is
   * started without waiting for the server.
   */
  async function runAward<T>(uid: string, plan: (learner: DocumentData) => AwardPlan<T>, failureLog: string): Promise<T> {
    const store = await openStore();
    for (let attempt = 1; ; attempt++) {
      try {
        return await store.runTransaction(async (transaction) => {
          const { update, result } = plan(await learnerIn(transaction, uid));
          if (update) updateLearnerDocumentInTransaction(transaction, uid, update);
          return result;
        });
      } catch (error) {
        if (isOfflineError(error)) return awardOffline(store, uid, plan);
        if (hasErrorCode(error, 'failed-precondition') && attempt < AWARD_ATTEMPTS) {
          await wait(100 * attempt);
          continue;
        }
        console.error(failureLog, error);
        throw error;
      }
    }
  }

  async function awardOffline<T>(store: DocumentStore, uid: string, plan: (learner: DocumentData) => AwardPlan<T>): Promise<T> {
    const snapshot = await readDoc(store, learnerRef(uid));
    if (!snapshot.exists()) throw new Error(PROFILE_MISSING);
    const { update, result } = plan(snapshot.data()!);
    if (update) startWithoutWaiting(() => updateLearnerDocument(store, uid, update), 'Failed to save points while offline:');
    return result;
  }

  async function addPoints(uid: string | null | undefined, points: number): Promise<StreakResult> {
    if (!uid || !Number.isFinite(points) || points <= 0) return {};
    return runAward(uid, (learner) => planAward(learner, points, now()), 'Failed to add points after 3 attempts:');
  }

  return {
    addPoints,

    async addReadingPoints(uid, activeMs) {
      const counted = Math.min(Number.isFinite(activeMs) ? activeMs : 0, READING_MAX_MS);
      const points = Math.round((READING_MINUTE_POINTS * counted) / 60_000);
      if (points <= 0) return 0;
      await addPoints(uid, points);
      return points;
    },

    trackReadingPageView(uid, itemId, page) {
      const key = readingPageKey(itemId, page);
      return runAward(uid, (learner) => planPageView(learner, key, now()), 'Failed to track reading page view:');
    },

    async purchaseStreakFreeze(uid) {
      if (!uid) throw new Error('User ID required');
      const store = await openStore();
      await store.runTransaction(async (transaction) => {
        const learner = await learnerIn(transaction, uid, 'User profile not found');
        if (learner.streakFreeze === true) throw new Error('You already own a streak freeze');
        const week = weekId(now());
        const available = weekPoints(learner, week);
        if (available < STREAK_FREEZE_COST) {
          throw new Error(`Need ${STREAK_FREEZE_COST} weekly points to buy a freeze (you have ${available})`);
        }
        updateLearnerDocumentInTransaction(transaction, uid, { streakFreeze: true, ...weekChange(week, -STREAK_FREEZE_COST) });
      });
    },

    async donateWeeklyPoints(fromUid, toUid, amount) {
      if (!fromUid || !toUid) throw new Error('User ID required');
      if (fromUid === toUid) throw new Error('Points cannot be donated to yourself');
      if (!Number.isInteger(amount) || amount < 1) throw new Error('A donation must be a whole number of points, at least 1');
      const store = await openStore();
      await store.runTransaction(async (transaction) => {
        const sender = await learnerIn(transaction, fromUid);
        await requireOtherLearner(transaction, toUid);
        const week = weekId(now());
        if (weekPoints(sender, week) < amount) throw new Error('Insufficient weekly points');
        updateLearnerDocumentInTransaction(transaction, fromUid, weekChange(week, -amount));
        updateLearnerDocumentInTransaction(transaction, toUid, weekChange(week, amount));
      });
    },

    async endUserStreak(fromUid, targetUid) {
      if (!fromUid || !targetUid) throw new Error('User ID required');
      const store = await openStore();
      await store.runTransaction(async (transaction) => {
        const caller = await learnerIn(transaction, fromUid);
        await requireOtherLearner(transaction, targetUid);
        const week = weekId(now());
        if (weekPoints(caller, week) < END_STREAK_COST) throw new Error('Insufficient weekly points');
        updateLearnerDocumentInTransaction(transaction, fromUid, weekChange(week, -END_STREAK_COST));
        updateLearnerDocumentInTransaction(transaction, targetUid, { currentStreak: 0 });
      });
    },
  };
}
