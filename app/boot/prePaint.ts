// The start page's first steps, before anything is painted. The build inlines this file into the
// start page as a classic script (see prePaintPlugin.ts), so it imports nothing at run time and
// keeps to what the page's first moment has: no settings store, no appearance service yet.
import type { DesktopBridge } from '../../utils/desktopShell';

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

/** The onboarding hero pictures, one per kind of window. */
export const ONBOARDING_HERO_IMAGES = {
  phone: '/onboarding/pageoneios.webp',
  tablet: '/onboarding/tablet.webp',
  desktop: '/onboarding/desktop.webp',
} as const;
export const ONBOARDING_MODULE = '/onboarding-entry.js';

/** The phone picture below 768 × 520 CSS pixels; above, the tablet one for a coarse pointer, else the desktop one. */
export function onboardingHeroImage(width: number, height: number, coarsePointer: boolean): string {
  if (width < 768 || height < 520) return ONBOARDING_HERO_IMAGES.phone;
  return coarsePointer ? ONBOARDING_HERO_IMAGES.tablet : ONBOARDING_HERO_IMAGES.desktop;
}

export interface PrePaintWindow {
  document: Document;
  location: { pathname: string };
  innerWidth: number;
  innerHeight: number;
  localStorage?: Pick<Storage, 'getItem'>;
  matchMedia(query: string): { matches: boolean };
  navigator: { serviceWorker?: Pick<ServiceWorkerContainer, 'getRegistrations'> };
  __ORVANA__?: Pick<DesktopBridge, 'invoke'>;
  __ORVANA_BOOT__?: BootState;
}

/** Runs the pre-paint steps in order: window controls, boot background, onboarding preloads, Thai letter style, service workers. */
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

  // Onboarding entry: an address under "/onboarding", or the root for someone not signed in. Its
  // hero picture and module start loading now, so the first screen does not wait for them. The
  // host opens the start page by its file name, which is the root address too.
  const path = win.location.pathname;
  const atRoot = path === '/' || path === '/index.html';
  const cookieSaysSignedIn = /(?:^|;\s*)orvana-auth-hint=true(?:;|$)/.test(win.document.cookie);
  const signedIn = stored('orvana-auth-hint') === 'true' || cookieSaysSignedIn;
  if (path.indexOf('/onboarding') === 0 || (atRoot && !signedIn)) {
    const hero = win.document.createElement('link');
    hero.rel = 'preload';
    hero.as = 'image';
    hero.href = onboardingHeroImage(win.innerWidth, win.innerHeight, win.matchMedia('(pointer: coarse)').matches);
    hero.setAttribute('fetchpriority', 'high');
    const entry = win.document.createElement('link');
    entry.rel = 'modulepreload';
    entry.href = ONBOARDING_MODULE;
    win.document.head.append(hero, entry);
  }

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
