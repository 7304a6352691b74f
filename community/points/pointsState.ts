// The signed-in learner's points as screens show them, following the learner document live.
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { useService } from '../../base/services/ServicesProvider';
import { createStore, type Store } from '../../base/services/store';
import { useStore } from '../../base/services/useStore';
import { watchDoc, weekId, type DocumentStore, type Unsubscribe } from '../../cloud';
import { learnerNumber, learnerRef, learnerText, unlockedThemes, weeklyPoints, type LearnerFields } from '../../learner';

export interface LearnerPoints {
  totalPoints: number;
  weeklyPoints: Readonly<Record<string, number>>;
  currentStreak: number;
  longestStreak: number;
  lastActivityDate: string;
  streakFreeze: boolean;
  /** Accent ids the learner has unlocked; null when the document lists none. */
  unlockedThemes: readonly string[] | null;
}

export interface PointsState {
  uid: string | null;
  /** Null until the learner document has been read (and without a learner). */
  learner: LearnerPoints | null;
}

/** Follows the signed-in learner's document from sign-in to sign-out. */
export type PointsStateStore = Store<PointsState> & LearnerScoped;

export const POINTS_STATE = serviceKey<PointsStateStore>('pointsState');

export function learnerPointsOf(data: LearnerFields): LearnerPoints {
  return {
    totalPoints: learnerNumber(data, 'totalPoints'),
    weeklyPoints: weeklyPoints(data),
    currentStreak: learnerNumber(data, 'currentStreak'),
    longestStreak: learnerNumber(data, 'longestStreak'),
    lastActivityDate: learnerText(data, 'lastActivityDate'),
    streakFreeze: data.streakFreeze === true,
    unlockedThemes: unlockedThemes(data),
  };
}

/** The learner's points in the current week. */
export function currentWeekPoints(learner: LearnerPoints, now: Date = new Date()): number {
  return learner.weeklyPoints[weekId(now)] ?? 0;
}

const SIGNED_OUT: PointsState = { uid: null, learner: null };

export function createPointsState(openStore: () => Promise<DocumentStore>): PointsStateStore {
  const store = createStore(SIGNED_OUT);
  let generation = 0;
  let stopWatching: Unsubscribe | null = null;

  function follow(uid: string | null): void {
    if (uid === store.getState().uid) return;
    const current = ++generation;
    stopWatching?.();
    stopWatching = null;
    store.setState(uid === null ? SIGNED_OUT : { uid, learner: null });
    if (uid === null) return;
    openStore().then(
      (documents) => {
        if (current !== generation) return;
        stopWatching = watchDoc(documents, learnerRef(uid), {
          next: (snapshot) => {
            if (current === generation) store.setState({ uid, learner: snapshot.exists() ? learnerPointsOf(snapshot.data()!) : null });
          },
          error: (error) => console.warn('Failed to follow the learner points:', error),
        });
      },
      (error: unknown) => console.warn('Failed to follow the learner points:', error),
    );
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    startLearner: follow,
    stopLearner: () => follow(null),
  };
}

/** The signed-in learner's points, re-rendering on every change. */
export function usePointsState(): PointsState {
  return useStore(useService(POINTS_STATE));
}
