// The appearance in the real window: the title bar follows every theme change, the page's
// surface matches it, the system preference keeps driving "system" mode, and the shipped
// typefaces load.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const DARK: [number, number, number] = [22, 22, 22];
const LIGHT: [number, number, number] = [248, 245, 238];

const { app, display, restart } = useApp();

/** Title-bar and page pixels, clear of the title text, the buttons and the page's content. */
async function barAndPage(): Promise<{ bar: number[]; page: number[] }> {
  const rect = await app().session.windowRect();
  const png = await display().capture();
  const [bar, page] = await Promise.all([
    display().pixelOf(png, rect.x + 40, rect.y + 12),
    display().pixelOf(png, rect.x + 40, rect.y + rect.height - 12),
  ]);
  return { bar, page };
}

async function expectColours(colour: number[]) {
  // The host repaints on its next frame; poll briefly rather than guess a delay.
  let last = { bar: [] as number[], page: [] as number[] };
  for (let attempt = 0; attempt < 20; attempt++) {
    last = await barAndPage();
    if (last.bar.join() === colour.join() && last.page.join() === colour.join()) return;
    await new Promise((r) => setTimeout(r, 150));
  }
  expect(last).toEqual({ bar: colour, page: colour });
}

const themeColor = () => app().execute<string>(`return document.querySelector('meta[name="theme-color"]').content`);
const prefersDark = () => app().execute<boolean>(`return matchMedia('(prefers-color-scheme: dark)').matches`);

/** The sign-in screen: drawn on the themed surface (the onboarding landing stays dark). */
async function onThemedScreen() {
  if ((await app().execute<string>('return location.pathname')) !== '/auth') await app().open('/auth?mode=signIn');
  await app().waitForScript('return !!document.querySelector("[data-screen=sign-in]")');
}

/** Opens the Customize dialog, presses one of its controls and closes it again. */
async function choose(control: 'Dark' | 'Light' | 'Use System Theme') {
  await onThemedScreen();
  // No screen has a menu for it yet: the dialog opens through the overlay host directly.
  await app().waitForScript('return !!window.__ORVANA_TEST__');
  await app().execute('window.__ORVANA_TEST__.openCustomize()');
  await app().waitForScript('return !!document.querySelector("[role=dialog]")');
  await app().run(`
    const dialog = document.querySelector('[role=dialog]');
    const button = [...dialog.querySelectorAll('button')].find((b) => b.textContent.includes(${JSON.stringify(control)}));
    if (!button) throw new Error('No control ' + ${JSON.stringify(control)});
    button.click();
    dialog.querySelector('button[aria-label="Close"]').click();`);
  await app().waitForScript('return !document.querySelector("[role=dialog]")');
}

describe('title bar follows the theme', () => {
  it('starts dark: the title bar and the page share the near-black surface', async () => {
    expect(await themeColor()).toBe('oklch(0.2 0 0)');
    await expectColours(DARK);
  });

  it('switching dark → light repaints it 248, 245, 238, and back 22, 22, 22, without a restart', async () => {
    await choose('Light');
    expect(await themeColor()).toBe('oklch(0.97 0.01 90)');
    await expectColours(LIGHT);
    keepCapture('appearance-light', await display().capture());

    await choose('Dark');
    expect(await themeColor()).toBe('oklch(0.2 0 0)');
    await expectColours(DARK);
    keepCapture('appearance-dark', await display().capture());
  });

  it('keeps the chosen appearance across a restart', async () => {
    await choose('Light');
    await expectColours(LIGHT);
    await restart();
    await onThemedScreen();
    expect(await app().execute<string>(`return localStorage.getItem('orvana-theme-mode')`)).toBe('light');
    await expectColours(LIGHT);
  });
});

describe('"system" mode', () => {
  it('keeps following the real system preference after the title bar was repainted dark and light', async () => {
    for (const [gtkTheme, systemDark] of [
      ['Adwaita:dark', true],
      ['Adwaita', false],
    ] as const) {
      await app().execute(`localStorage.setItem('orvana-theme-mode', 'dark')`);
      await restart({ env: { GTK_THEME: gtkTheme } });
      await onThemedScreen();
      expect(await prefersDark()).toBe(systemDark);
      await choose('Dark');
      await expectColours(DARK);
      await choose('Light');
      await expectColours(LIGHT);
      await choose('Dark');
      await expectColours(DARK);
      await choose('Use System Theme');
      expect(await prefersDark()).toBe(systemDark);
      await expectColours(systemDark ? DARK : LIGHT);
    }
  });
});

describe('typefaces', () => {
  it('serves the base sheet and loads the interface, heading, Thai and icon faces', async () => {
    const loaded = await app().run<number[]>(`
      const specs = ['16px Inter', '16px "Archivo Black"', '600 16px "Noto Sans Thai Looped"', '16px Prompt', '24px "Material Symbols Sharp"'];
      const samples = ['Orvana', 'ORVANA', 'สวัสดี', 'สวัสดี', 'lock'];
      return Promise.all(specs.map((spec, i) => document.fonts.load(spec, samples[i]).then((faces) => faces.length)));`);
    expect(loaded.every((count) => count > 0)).toBe(true);
  });

  it('a Japanese interface adds its sheet once and loads Noto Sans JP', async () => {
    await app().execute(`localStorage.setItem('orvana-language-code', 'ja-JP')`);
    await app().open('/');
    await app().waitForScript(`return document.body.classList.contains('lang-ja-JP')`);
    expect(await app().execute<number>(`return document.querySelectorAll('#orvana-jp-fonts').length`)).toBe(1);
    expect(await app().execute<string>(`return document.documentElement.lang`)).toBe('ja-JP');
    const faces = await app().run<number>(`return (await document.fonts.load('16px "Noto Sans JP"', '日本語')).length`);
    expect(faces).toBeGreaterThan(0);
    await app().execute(`localStorage.removeItem('orvana-language-code')`);
  });
});
