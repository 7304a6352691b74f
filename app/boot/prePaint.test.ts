// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { runPrePaint, type PrePaintWindow } from './prePaint';

interface BootOptions {
  systemDark?: boolean;
  bridge?: boolean;
  path?: string;
  width?: number;
  height?: number;
  coarsePointer?: boolean;
  cookie?: string;
}

function bootWindow(stored: Record<string, string>, options: BootOptions = {}) {
  const document = window.document.implementation.createHTMLDocument('start page');
  if (options.cookie) Object.defineProperty(document, 'cookie', { value: options.cookie });
  const invoked: string[] = [];
  const unregistered: string[] = [];
  const win: PrePaintWindow = {
    document,
    location: { pathname: options.path ?? '/home' },
    innerWidth: options.width ?? 1280,
    innerHeight: options.height ?? 800,
    localStorage: { getItem: (key) => stored[key] ?? null },
    matchMedia: (query) => ({ matches: query.includes('pointer') ? (options.coarsePointer ?? false) : (options.systemDark ?? false) }),
    navigator: {
      serviceWorker: {
        getRegistrations: async () => [{ unregister: async () => (unregistered.push('old worker'), true) } as unknown as ServiceWorkerRegistration],
      },
    },
    __ORVANA__: options.bridge ? { invoke: async <T,>(name: string) => (invoked.push(name), { x: 1, y: 2, width: 3, height: 4 } as T) } : undefined,
  };
  runPrePaint(win);
  return { root: document.documentElement, win, invoked, unregistered };
}

describe('the start page before the first paint', () => {
  it.each([
    [{}, false, '#1a1a1a', 'dark'],
    [{ 'orvana-theme-mode': 'dark' }, false, '#1a1a1a', 'dark'],
    [{ 'orvana-theme-mode': 'light' }, true, '#faf7f0', 'light'],
    [{ 'orvana-theme-mode': 'system' }, true, '#1a1a1a', 'dark'],
    [{ 'orvana-theme-mode': 'system' }, false, '#faf7f0', 'light'],
    [{ 'orvana-theme-mode': 'sepia' }, false, '#1a1a1a', 'dark'],
  ])('mode %j with a dark system %s paints %s', (stored, systemDark, surface, scheme) => {
    const { root } = bootWindow(stored, { systemDark });
    expect(root.style.getPropertyValue('--color-charcoal-ink')).toBe(surface);
    expect(root.style.colorScheme).toBe(scheme);
  });

  it('marks looped Thai letters unless the modern face was chosen', () => {
    expect(bootWindow({}).root.classList.contains('thai-looped')).toBe(true);
    expect(bootWindow({ 'orvana-modern-font': 'true' }).root.classList.contains('thai-looped')).toBe(false);
  });

  it('in the desktop shell asks for the window controls at once and removes old service workers', async () => {
    const shell = bootWindow({}, { bridge: true });
    expect(shell.invoked).toEqual(['window_controls']);
    await expect(shell.win.__ORVANA_BOOT__?.windowControls).resolves.toEqual({ x: 1, y: 2, width: 3, height: 4 });
    await expect.poll(() => shell.unregistered).toEqual(['old worker']);

    const page = bootWindow({});
    expect(page.win.__ORVANA_BOOT__).toBeUndefined();
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(page.unregistered).toEqual([]);
  });

  it('survives storage that cannot be read', () => {
    const document = window.document.implementation.createHTMLDocument('start page');
    const win: PrePaintWindow = {
      document,
      location: { pathname: '/' },
      innerWidth: 1280,
      innerHeight: 800,
      localStorage: { getItem: () => { throw new DOMException('denied', 'SecurityError'); } },
      matchMedia: () => ({ matches: true }),
      navigator: {},
    };
    runPrePaint(win);
    expect(document.documentElement.style.colorScheme).toBe('dark');
  });

  describe('onboarding preloads', () => {
    const preloads = (document: Document) =>
      [...document.head.querySelectorAll('link')].map((link) => `${link.rel} ${link.getAttribute('href')}${link.getAttribute('fetchpriority') ? ' high' : ''}`);

    it.each([
      ['a phone-narrow window', { path: '/onboarding', width: 767, height: 900 }, '/onboarding/pageoneios.webp'],
      ['a phone-low window', { path: '/onboarding', width: 1400, height: 519 }, '/onboarding/pageoneios.webp'],
      ['a touch screen', { path: '/onboarding', width: 768, height: 520, coarsePointer: true }, '/onboarding/tablet.webp'],
      ['a desktop window', { path: '/onboarding/', width: 1600, height: 1000 }, '/onboarding/desktop.webp'],
      ['the root address, nobody signed in', { path: '/', width: 1600, height: 1000 }, '/onboarding/desktop.webp'],
      ['the start page the host opens, nobody signed in', { path: '/index.html', width: 1280, height: 832 }, '/onboarding/desktop.webp'],
    ])('in %s: one hero picture at high priority, then the onboarding module', (_name, options, hero) => {
      const { root } = bootWindow({}, options);
      expect(preloads(root.ownerDocument)).toEqual([`preload ${hero} high`, 'modulepreload /onboarding-entry.js']);
    });

    it.each([
      ['another screen', {}, {}],
      ['the root address with the auth hint stored', { 'orvana-auth-hint': 'true' }, { path: '/' }],
      ['the start page the host opens with the auth hint stored', { 'orvana-auth-hint': 'true' }, { path: '/index.html' }],
      ['the root address with the auth hint in the cookie only', {}, { path: '/', cookie: 'a=1; orvana-auth-hint=true' }],
    ])('preloads nothing for %s', (_name, stored, options) => {
      expect(preloads(bootWindow(stored, options).root.ownerDocument)).toEqual([]);
    });
  });
});
