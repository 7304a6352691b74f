// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest';
import { createSettingsStore, memoryArea, type StorageArea } from '../../base/settings/settingsStore';
import { createAppearanceService } from './appearanceService';

/** A stand-in for the system colour-scheme query whose answer the test flips. */
function systemPreference(prefersDark: boolean) {
  const listeners = new Set<(event: MediaQueryListEvent) => void>();
  const query = {
    matches: prefersDark,
    addEventListener: (_type: string, listener: (event: MediaQueryListEvent) => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: (event: MediaQueryListEvent) => void) => listeners.delete(listener),
  };
  return {
    query: query as unknown as MediaQueryList,
    flip(dark: boolean) {
      query.matches = dark;
      for (const listener of listeners) listener({ matches: dark } as MediaQueryListEvent);
    },
  };
}

function start(stored: Record<string, string> = {}, prefersDark = false) {
  const area: StorageArea = memoryArea();
  for (const [key, value] of Object.entries(stored)) area.setItem(key, value);
  const system = systemPreference(prefersDark);
  const service = createAppearanceService({ settings: createSettingsStore([() => area]), systemQuery: system.query });
  return { area, system, service };
}

const token = (name: string) => document.documentElement.style.getPropertyValue(name);
const meta = () => document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')!.content;
const looped = () => [document.documentElement, document.body].map((el) => el.classList.contains('thai-looped'));

describe('appearance service', () => {
  beforeEach(() => {
    document.head.innerHTML = '<meta name="theme-color" content="#1A1A1A">';
    document.documentElement.removeAttribute('style');
    document.documentElement.className = '';
    document.body.className = '';
  });

  it('a fresh installation is dark, orange and looped, and paints the title bar near-black', () => {
    const { area, service } = start({}, false);
    expect(service.themeMode()).toBe('dark');
    expect(service.currentTheme()).toBe('orange');
    expect(service.resolvedDarkMode()).toBe(true);
    expect(token('--theme-primary')).toBe('oklch(0.70 0.2 45.1)');
    expect(token('--color-charcoal-ink')).toBe('oklch(0.2 0 0)');
    expect(token('--color-warm-white')).toBe('oklch(0.97 0.01 90)');
    expect(document.documentElement.style.colorScheme).toBe('dark');
    expect(meta()).toBe('oklch(0.2 0 0)');
    expect(looped()).toEqual([true, true]);
    expect([area.getItem('orvana-theme'), area.getItem('orvana-theme-mode'), area.getItem('orvana-modern-font')]).toEqual([
      'orange',
      'dark',
      'false',
    ]);
  });

  it.each([
    ['an unknown accent falls back to orange', { 'orvana-theme': 'pink' }, 'orange', 'dark', false],
    ['an invalid mode falls back to dark', { 'orvana-theme-mode': 'sepia' }, 'orange', 'dark', false],
    ['a JSON-quoted mode is not a mode', { 'orvana-theme-mode': '"light"' }, 'orange', 'dark', false],
    ['anything but "true" keeps looped letters', { 'orvana-modern-font': 'yes' }, 'orange', 'dark', false],
    ['valid values are kept', { 'orvana-theme': 'teal', 'orvana-theme-mode': 'light', 'orvana-modern-font': 'true' }, 'teal', 'light', true],
  ])('%s', (_name, stored, accent, mode, modern) => {
    const { area, service } = start(stored);
    expect([service.currentTheme(), service.themeMode(), service.isModernThai()]).toEqual([accent, mode, modern]);
    expect(area.getItem('orvana-theme')).toBe(accent);
    expect(area.getItem('orvana-theme-mode')).toBe(mode);
  });

  it('the light appearance swaps the two surface tokens and repaints the title bar', () => {
    const { area, service } = start();
    service.setThemeMode('light');
    expect(token('--color-charcoal-ink')).toBe('oklch(0.97 0.01 90)');
    expect(token('--color-warm-white')).toBe('oklch(0.2 0 0)');
    expect(document.documentElement.style.colorScheme).toBe('light');
    expect(meta()).toBe('oklch(0.97 0.01 90)');
    expect(area.getItem('orvana-theme-mode')).toBe('light');
  });

  it('"system" follows the system preference live, and other modes ignore it', () => {
    const { system, service } = start({ 'orvana-theme-mode': 'system' }, true);
    expect(meta()).toBe('oklch(0.2 0 0)');
    system.flip(false);
    expect(service.resolvedDarkMode()).toBe(false);
    expect(meta()).toBe('oklch(0.97 0.01 90)');

    service.setThemeMode('dark');
    system.flip(true);
    system.flip(false);
    expect(meta()).toBe('oklch(0.2 0 0)');

    // The preference seen while in another mode is used when "system" is chosen again.
    service.setThemeMode('system');
    expect(meta()).toBe('oklch(0.97 0.01 90)');
  });

  it('ignores unknown accents and modes', () => {
    const { service } = start();
    service.setTheme('pink');
    service.setThemeMode('sepia');
    expect([service.currentTheme(), service.themeMode()]).toEqual(['orange', 'dark']);
    service.setTheme('violet');
    expect(token('--theme-primary')).toBe('oklch(0.5 0.2 300)');
  });

  it('choosing the modern font removes the looped mark from the root and the body', () => {
    const { area, service } = start();
    service.toggleModernThai();
    expect(looped()).toEqual([false, false]);
    expect(area.getItem('orvana-modern-font')).toBe('true');
    service.setModernThai(false);
    expect(looped()).toEqual([true, true]);
    expect(area.getItem('orvana-modern-font')).toBe('false');
  });

  it('tells subscribers about every change', () => {
    const { service } = start();
    let calls = 0;
    const stop = service.subscribe(() => calls++);
    service.setTheme('blue');
    service.setThemeMode('light');
    stop();
    service.setTheme('red');
    expect(calls).toBe(2);
  });
});
