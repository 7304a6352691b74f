// Dialogs the overlay host shows above every screen, opened from anywhere in the frame.
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';

export interface OverlayState {
  readonly customizeOpen: boolean;
  /** The learner whose profile dialog is open, or null. */
  readonly profileUid: string | null;
  /** The add-word dialog of the Cloud Dictionary. */
  readonly addWordsOpen: boolean;
  /** The learner's progress analysis. */
  readonly progressOpen: boolean;
}

export interface Overlays extends Store<OverlayState> {
  openCustomize(): void;
  closeCustomize(): void;
  openProfile(uid: string): void;
  closeProfile(): void;
  openAddWords(): void;
  closeAddWords(): void;
  openProgress(): void;
  closeProgress(): void;
}

export const OVERLAYS = serviceKey<Overlays>('overlays');

export function createOverlays(): Overlays {
  const store = createStore<OverlayState>({ customizeOpen: false, profileUid: null, addWordsOpen: false, progressOpen: false });
  return {
    getState: store.getState,
    subscribe: store.subscribe,
    openCustomize: () => store.update({ customizeOpen: true }),
    closeCustomize: () => store.update({ customizeOpen: false }),
    openProfile: (uid) => store.update({ profileUid: uid }),
    closeProfile: () => store.update({ profileUid: null }),
    openAddWords: () => store.update({ addWordsOpen: true }),
    closeAddWords: () => store.update({ addWordsOpen: false }),
    openProgress: () => store.update({ progressOpen: true }),
    closeProgress: () => store.update({ progressOpen: false }),
  };
}
