// The signed-in learner's review schedule and starred words, followed live from the learner
// document, the two writes that change one word's entry, and starring. Every schedule write
// addresses the single map entry of its word, so a word with dots in it stays one key and answers
// to other words are never overwritten.
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { watchDoc, type DocumentStore, type Unsubscribe } from '../../cloud';
import {
  learnerEntryPath,
  learnerRef,
  reviewSchedule,
  starredWords,
  updateLearnerDocument,
  updateLearnerDocumentInTransaction,
  type ReviewEntry,
} from '../../learner';
import type { ReviewSchedule } from './progress';
import { isLearnedStreak, makeScheduleEntry, nextReviewAt, nextStreak, nowInSeconds, STREAK_LEVELS } from './streaks';

export interface ReviewUpdate {
  lessonId: string;
  word: string;
  streak: number;
  /** Whole seconds since 1970. */
  nextReviewAt: number;
}

export interface LearnedUpdate {
  lessonId: string;
  word: string;
  /** 9 when not given. */
  streak?: number;
}

export interface ReviewAnswer {
  lessonId: string;
  word: string;
  /** The streak the word had when its card was dealt. */
  currentStreak: number;
  wasRight: boolean;
}

export interface ReviewScheduleState {
  uid: string | null;
  schedule: ReviewSchedule;
  /** In the order they were starred. */
  starredWords: readonly string[];
  /** False until the learner document has been read. */
  loaded: boolean;
}

export interface ReviewScheduler extends Store<ReviewScheduleState>, LearnerScoped {
  saveFlashcardReviewResult(uid: string, update: ReviewUpdate): Promise<void>;
  markFlashcardAsLearned(uid: string, update: LearnedUpdate): Promise<void>;
  /** Moves the word's streak by the answer: learned words leave the schedule, the others are due again later. Resolves the new streak. */
  recordAnswer(uid: string, answer: ReviewAnswer, now?: number): Promise<number>;
  /**
   * Stars or unstars one word. The list is read and written in one transaction, so stars set at
   * the same time (automatic starring, another window) are never lost.
   */
  setStarred(uid: string, word: string, starred: boolean): Promise<void>;
}

export const REVIEW_SCHEDULE = serviceKey<ReviewScheduler>('reviewSchedule');

const SIGNED_OUT: ReviewScheduleState = { uid: null, schedule: {}, starredWords: [], loaded: false };

export function createReviewScheduler(openStore: () => Promise<DocumentStore>): ReviewScheduler {
  const state = createStore(SIGNED_OUT);
  let generation = 0;
  let stopWatching: Unsubscribe | null = null;

  function follow(uid: string | null): void {
    if (uid === state.getState().uid) return;
    const current = ++generation;
    stopWatching?.();
    stopWatching = null;
    state.setState(uid === null ? SIGNED_OUT : { uid, schedule: {}, starredWords: [], loaded: false });
    if (uid === null) return;
    const failed = (error: unknown) => console.warn('Failed to follow the review schedule:', error);
    openStore().then((documents) => {
      if (current !== generation) return;
      stopWatching = watchDoc(documents, learnerRef(uid), {
        next: (snapshot) => {
          const learner = snapshot.data() ?? {};
          if (current === generation) state.setState({ uid, schedule: reviewSchedule(learner), starredWords: starredWords(learner), loaded: true });
        },
        error: failed,
      });
    }, failed);
  }

  async function writeEntry(uid: string, word: string, entry: ReviewEntry): Promise<void> {
    if (!uid || !word || !entry.lessonId) return;
    await updateLearnerDocument(await openStore(), uid, [[learnerEntryPath('reviewSchedule', word), entry]]);
  }

  const saveFlashcardReviewResult = (uid: string, { lessonId, word, streak, nextReviewAt: dueAt }: ReviewUpdate) =>
    writeEntry(uid, word, makeScheduleEntry(lessonId, streak, dueAt));

  const markFlashcardAsLearned = (uid: string, { lessonId, word, streak = STREAK_LEVELS.LEARNED }: LearnedUpdate) =>
    writeEntry(uid, word, makeScheduleEntry(lessonId, streak, null));

  return {
    getState: state.getState,
    subscribe: state.subscribe,
    startLearner: follow,
    stopLearner: () => follow(null),
    saveFlashcardReviewResult,
    markFlashcardAsLearned,
    async recordAnswer(uid, { lessonId, word, currentStreak, wasRight }, now = nowInSeconds()) {
      const streak = nextStreak(currentStreak, wasRight);
      if (isLearnedStreak(streak)) await markFlashcardAsLearned(uid, { lessonId, word, streak });
      else await saveFlashcardReviewResult(uid, { lessonId, word, streak, nextReviewAt: nextReviewAt(streak, now) });
      return streak;
    },
    async setStarred(uid, word, starred) {
      if (!uid || !word) return;
      const documents = await openStore();
      await documents.runTransaction(async (transaction) => {
        const current = starredWords((await transaction.get(learnerRef(uid))).data() ?? {});
        if (current.includes(word) === starred) return;
        const next = starred ? [...current, word] : current.filter((starredWord) => starredWord !== word);
        updateLearnerDocumentInTransaction(transaction, uid, { starredWords: next });
      });
    },
  };
}
