// Dialogs the overlay host shows above every screen, opened from anywhere in the frame.
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';

export interface OverlayState {
  readonly customizeOpen: boolean;
  /** The learner whose profile dialog is open, or null. */
  readonly profileUid: string | null;
}

export interface Overlays extends Store<OverlayState> {
  openCustomize(): void;
  closeCustomize(): void;
  openProfile(uid: string): void;
  closeProfile(): void;
}

export const OVERLAYS = serviceKey<Overlays>('overlays');

export function createOverlays(): Overlays {
  const store = createStore<OverlayState>({ customizeOpen: false, profileUid: null });
  return {
    getState: store.getState,
    subscribe: store.subscribe,
    openCustomize: () => store.update({ customizeOpen: true }),
    closeCustomize: () => store.update({ customizeOpen: false }),
    openProfile: (uid) => store.update({ profileUid: uid }),
    closeProfile: () => store.update({ profileUid: null }),
  };
}
