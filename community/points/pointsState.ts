// The signed-in learner's points as screens show them, following the learner document live.
import { useSyncExternalStore } from 'react';
import { getCloud, learnerRef, watchDoc, weekId, type DocumentData, type DocumentStore, type Unsubscribe } from '../../cloud';
import { learnerNumber, learnerText, weekPoints } from './learnerFields';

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

export interface PointsStateStore {
  getState(): PointsState;
  subscribe(listener: () => void): () => void;
  /** Follows the learner's document (null: nobody is signed in). */
  follow(uid: string | null): void;
}

export function learnerPointsOf(data: DocumentData): LearnerPoints {
  const weeks = typeof data.weeklyPoints === 'object' && data.weeklyPoints !== null ? (data.weeklyPoints as Record<string, unknown>) : {};
  const themes = Array.isArray(data.unlockedThemes) ? data.unlockedThemes.filter((id): id is string => typeof id === 'string') : null;
  return {
    totalPoints: learnerNumber(data, 'totalPoints'),
    weeklyPoints: Object.fromEntries(Object.keys(weeks).map((week) => [week, weekPoints(data, week)])),
    currentStreak: learnerNumber(data, 'currentStreak'),
    longestStreak: learnerNumber(data, 'longestStreak'),
    lastActivityDate: learnerText(data, 'lastActivityDate'),
    streakFreeze: data.streakFreeze === true,
    unlockedThemes: themes,
  };
}

/** The learner's points in the current week. */
export function currentWeekPoints(learner: LearnerPoints, now: Date = new Date()): number {
  return learner.weeklyPoints[weekId(now)] ?? 0;
}

const SIGNED_OUT: PointsState = { uid: null, learner: null };

export function createPointsState(openStore: () => Promise<DocumentStore>): PointsStateStore {
  let state = SIGNED_OUT;
  let generation = 0;
  let stopWatching: Unsubscribe | null = null;
  const listeners = new Set<() => void>();
  const update = (next: PointsState) => {
    state = next;
    for (const listener of [...listeners]) listener();
  };

  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    follow(uid) {
      if (uid === state.uid) return;
      const current = ++generation;
      stopWatching?.();
      stopWatching = null;
      update(uid === null ? SIGNED_OUT : { uid, learner: null });
      if (uid === null) return;
      openStore().then(
        (store) => {
          if (current !== generation) return;
          stopWatching = watchDoc(store, learnerRef(uid), {
            next: (snapshot) => {
              if (current === generation) update({ uid, learner: snapshot.exists() ? learnerPointsOf(snapshot.data()!) : null });
            },
            error: (error) => console.warn('Failed to follow the learner points:', error),
          });
        },
        (error: unknown) => console.warn('Failed to follow the learner points:', error),
      );
    },
  };
}

/** The app's points state; the session follows the signed-in learner once the profile has loaded. */
export const pointsState = createPointsState(async () => (await getCloud()).store);
export const followLearnerPoints = (uid: string | null) => pointsState.follow(uid);

export function usePointsState(): PointsState {
  return useSyncExternalStore(pointsState.subscribe, pointsState.getState);
}
