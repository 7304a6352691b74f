// The start page's first steps, before anything is painted. The build inlines this file into the
// start page as a classic script (see prePaintPlugin.ts), so it imports nothing at run time and
// keeps to what the page's first moment has: no settings store, no appearance service yet.
import type { DesktopBridge } from '../../utils/desktopShell/bridge';

export const BOOT_DARK = '#1a1a1a';
export const BOOT_LIGHT = '#faf7f0';

export interface BootState {
  /** The window-control geometry, asked for before the page's modules load. */
  windowControls?: Promise<unknown>;
}

declare global {
  interface Window {
    __ORVANA_BOOT__?: BootState;
  }
}

export interface PrePaintWindow {
  document: Document;
  localStorage?: Pick<Storage, 'getItem'>;
  matchMedia(query: string): { matches: boolean };
  navigator: { serviceWorker?: Pick<ServiceWorkerContainer, 'getRegistrations'> };
  __ORVANA__?: Pick<DesktopBridge, 'invoke'>;
  __ORVANA_BOOT__?: BootState;
}

/** Runs the pre-paint steps in order: window controls, boot background, Thai letter style, service workers. */
export function runPrePaint(win: PrePaintWindow): void {
  const root = win.document.documentElement;
  const stored = (key: string): string | null => {
    try {
      return win.localStorage ? win.localStorage.getItem(key) : null;
    } catch {
      return null;
    }
  };
  const bridge = win.__ORVANA__;

  if (bridge) {
    const windowControls = bridge.invoke('window_controls');
    windowControls.catch(() => undefined);
    win.__ORVANA_BOOT__ = { windowControls };
  }

  // Dark is the appearance's default, so only "light" and "system" leave it.
  const mode = stored('orvana-theme-mode');
  const dark = mode === 'light' ? false : mode === 'system' ? win.matchMedia('(prefers-color-scheme: dark)').matches : true;
  const surface = dark ? BOOT_DARK : BOOT_LIGHT;
  root.style.setProperty('--color-charcoal-ink', surface);
  root.style.setProperty('--color-warm-white', dark ? BOOT_LIGHT : BOOT_DARK);
  root.style.colorScheme = dark ? 'dark' : 'light';

  if (stored('orvana-modern-font') !== 'true') root.classList.add('thai-looped');

  // The desktop program never registers a service worker; one left by the web edition goes.
  const workers = bridge ? win.navigator.serviceWorker : undefined;
  if (workers) {
    workers.getRegistrations().then(
      (registrations) => registrations.forEach((registration) => void registration.unregister().catch(() => undefined)),
      () => undefined,
    );
  }
}
