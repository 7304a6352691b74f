// Dialogs the overlay host shows above every screen, opened from anywhere.
import { useSyncExternalStore } from 'react';

export interface OverlayState {
  readonly customizeOpen: boolean;
  /** The learner whose profile dialog is open, or null. */
  readonly profileUid: string | null;
}

let state: OverlayState = { customizeOpen: false, profileUid: null };
const listeners = new Set<() => void>();

function update(next: Partial<OverlayState>): void {
  state = { ...state, ...next };
  for (const listener of [...listeners]) listener();
}

export const openCustomize = () => update({ customizeOpen: true });
export const closeCustomize = () => update({ customizeOpen: false });
export const openProfile = (uid: string) => update({ profileUid: uid });
export const closeProfile = () => update({ profileUid: null });

export function useOverlays(): OverlayState {
  return useSyncExternalStore(
    (listener) => (listeners.add(listener), () => listeners.delete(listener)),
    () => state,
  );
}
