/**
 * Whether the device is online, as the page's `online` and `offline` events report it. Tests
 * switch it by dispatching those events on the window.
 */
export interface ConnectivityService {
  isOnline(): boolean;
  /** Called with the new state on every change. */
  subscribe(listener: (online: boolean) => void): () => void;
  dispose(): void;
}

export function createConnectivityService(win: Pick<Window, 'addEventListener' | 'removeEventListener'> & { navigator: Pick<Navigator, 'onLine'> }): ConnectivityService {
  let online = win.navigator.onLine !== false;
  const listeners = new Set<(online: boolean) => void>();
  const change = (next: boolean) => {
    if (next === online) return;
    online = next;
    for (const listener of [...listeners]) listener(online);
  };
  const goOnline = () => change(true);
  const goOffline = () => change(false);
  win.addEventListener('online', goOnline);
  win.addEventListener('offline', goOffline);
  return {
    isOnline: () => online,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    dispose() {
      win.removeEventListener('online', goOnline);
      win.removeEventListener('offline', goOffline);
      listeners.clear();
    },
  };
}

let service: ConnectivityService | null = null;

/** The page's connectivity service, started once. */
export function connectivity(): ConnectivityService {
  service ??= createConnectivityService(window);
  return service;
}
