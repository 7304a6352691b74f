// Whether the device is online, as the page's `online` and `offline` events report it. Tests
// switch it by dispatching those events on the window.
import { serviceKey } from '../services/registry';
import { createStore, type Store } from '../services/store';

export interface ConnectivityService extends Store<boolean> {
  isOnline(): boolean;
  dispose(): void;
}

type ConnectivityWindow = Pick<Window, 'addEventListener' | 'removeEventListener'> & { navigator: Pick<Navigator, 'onLine'> };

export function createConnectivityService(win: ConnectivityWindow): ConnectivityService {
  const store = createStore(win.navigator.onLine !== false);
  const goOnline = () => store.setState(true);
  const goOffline = () => store.setState(false);
  win.addEventListener('online', goOnline);
  win.addEventListener('offline', goOffline);
  return {
    getState: store.getState,
    subscribe: store.subscribe,
    isOnline: store.getState,
    dispose() {
      win.removeEventListener('online', goOnline);
      win.removeEventListener('offline', goOffline);
    },
  };
}

export const CONNECTIVITY = serviceKey<ConnectivityService>('connectivity');
