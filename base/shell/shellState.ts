// What the frame offers every screen: `requireOnline` and the shared offline notice.
import { useSyncExternalStore } from 'react';
import { connectivity, type ConnectivityService } from './connectivity';

export interface ShellState {
  /** Open only after a screen asked for the network while offline. */
  readonly offlineNoticeOpen: boolean;
  /** The web edition's install prompt; the desktop program has none. */
  readonly installPrompt: null;
}

export interface ShellService {
  getState(): ShellState;
  subscribe(listener: () => void): () => void;
  /** True when the device is online; otherwise opens the offline notice and returns false. */
  requireOnline(): boolean;
  dismissOfflineNotice(): void;
}

export function createShellService(network: ConnectivityService): ShellService {
  let state: ShellState = { offlineNoticeOpen: false, installPrompt: null };
  const listeners = new Set<() => void>();
  const setOpen = (open: boolean) => {
    if (state.offlineNoticeOpen === open) return;
    state = { ...state, offlineNoticeOpen: open };
    for (const listener of [...listeners]) listener();
  };
  network.subscribe((online) => {
    if (online) setOpen(false);
  });
  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    requireOnline() {
      if (network.isOnline()) return true;
      setOpen(true);
      return false;
    },
    dismissOfflineNotice: () => setOpen(false),
  };
}

let service: ShellService | null = null;

export function shellService(): ShellService {
  service ??= createShellService(connectivity());
  return service;
}

/** `requireOnline` for screens: call it before any feature that needs the network. */
export function requireOnline(): boolean {
  return shellService().requireOnline();
}

export function useShellState(): ShellState {
  const shell = shellService();
  return useSyncExternalStore(shell.subscribe, shell.getState);
}
