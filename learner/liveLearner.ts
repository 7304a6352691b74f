// The signed-in learner's document as it changes: screens that show progress (home, today's
// plan) read the latest test scores, schedule and submissions from here rather than from the
// profile loaded at sign-in.
import type { LearnerScoped } from '../base/services/learnerLifecycle';
import { serviceKey } from '../base/services/registry';
import { createStore, type Store } from '../base/services/store';
import { watchDoc, type DocumentStore, type Unsubscribe } from '../cloud';
import type { LearnerFields } from './learnerDocument';
import { learnerRef } from './learnerWrites';

export interface LiveLearnerState {
  uid: string | null;
  /** Null until the document has been read; an empty record when it does not exist. */
  learner: LearnerFields | null;
}

export type LiveLearner = Store<LiveLearnerState> & LearnerScoped;

export const LIVE_LEARNER = serviceKey<LiveLearner>('liveLearner');

const SIGNED_OUT: LiveLearnerState = { uid: null, learner: null };

export function createLiveLearner(openStore: () => Promise<DocumentStore>): LiveLearner {
  const store = createStore(SIGNED_OUT);
  let generation = 0;
  let stopWatching: Unsubscribe | null = null;

  function stopLearner() {
    generation += 1;
    stopWatching?.();
    stopWatching = null;
    store.setState(SIGNED_OUT);
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    stopLearner,
    startLearner(uid) {
      stopLearner();
      const current = generation;
      store.setState({ uid, learner: null });
      openStore().then(
        (documents) => {
          if (current !== generation) return;
          stopWatching = watchDoc(documents, learnerRef(uid), {
            next: (snapshot) => {
              if (current === generation) store.setState({ uid, learner: snapshot.data() ?? {} });
            },
            error: (error) => console.warn('Failed to follow the learner document:', error),
          });
        },
        (error: unknown) => console.warn('Failed to follow the learner document:', error),
      );
    },
  };
}
