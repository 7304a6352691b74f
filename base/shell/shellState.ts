// What the frame offers every screen: `requireOnline` and the shared offline notice.
import { serviceKey } from '../services/registry';
import { createStore, type Store } from '../services/store';
import type { ConnectivityService } from './connectivity';

export interface ShellState {
  /** Open only after a screen asked for the network while offline. */
  readonly offlineNoticeOpen: boolean;
  /** The web edition's install prompt; the desktop program has none. */
  readonly installPrompt: null;
}

export interface ShellService extends Store<ShellState> {
  /** True when the device is online; otherwise opens the offline notice and returns false. Call it before any feature that needs the network. */
  requireOnline(): boolean;
  dismissOfflineNotice(): void;
}

export const SHELL = serviceKey<ShellService>('shell');

export function createShellService(network: ConnectivityService): ShellService {
  const store = createStore<ShellState>({ offlineNoticeOpen: false, installPrompt: null });
  const setOpen = (open: boolean) => store.setState((state) => (state.offlineNoticeOpen === open ? state : { ...state, offlineNoticeOpen: open }));
  network.subscribe(() => {
    if (network.isOnline()) setOpen(false);
  });
  return {
    getState: store.getState,
    subscribe: store.subscribe,
    requireOnline() {
      if (network.isOnline()) return true;
      setOpen(true);
      return false;
    },
    dismissOfflineNotice: () => setOpen(false),
  };
}
