// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createLearnerDocument, getCloud } from '../../cloud';
import { followLearnerPoints, pointsState } from '../../community/points';
import { isSoundMuted, sounds } from '../../practice/audio';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { startLanguageService } from '../../base/i18n/strings';
import { startAppearanceService } from './appearance';
import { CustomizeDialog } from './CustomizeDialog';

const view = useTestRoot();
const container = view.container;
const appearance = startAppearanceService();
startLanguageService();

function render(onClose = () => undefined) {
  view.render(<CustomizeDialog onClose={onClose} />);
}

/** Signs a learner with these unlocked accents into the points state. */
async function followLearner(uid: string, unlockedThemes: string[]) {
  await createLearnerDocument((await getCloud()).store, uid, { uid, unlockedThemes });
  act(() => followLearnerPoints(uid));
  await vi.waitFor(() => expect(pointsState.getState().learner).not.toBeNull());
}

const button = (text: string) =>
  [...container().querySelectorAll('button')].find((element) => element.textContent?.includes(text))!;
const meta = () => document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')!.content;

describe('CustomizeDialog', () => {
  beforeEach(() => {
    document.head.innerHTML = '<meta name="theme-color" content="#1A1A1A">';
    appearance.setThemeMode('dark');
    appearance.setTheme('orange');
    appearance.setModernThai(false);
  });

  afterEach(() => {
    act(() => followLearnerPoints(null));
  });

  it('shows the sections in order, in English', () => {
    render();
    expect(container().querySelector('h2')!.textContent).toBe('Customize');
    expect([...container().querySelectorAll('h3')].map((h) => h.textContent)).toEqual(['Appearance', 'Accent Color', 'Thai Script', 'Preferences']);
  });

  it('chooses dark or light, and the system switch hides that choice', () => {
    render();
    click(button('Light'));
    expect(appearance.themeMode()).toBe('light');
    expect(meta()).toBe('oklch(0.97 0.01 90)');
    expect(button('Light').getAttribute('aria-pressed')).toBe('true');

    const systemSwitch = container().querySelector('[role="switch"]')!;
    click(systemSwitch);
    expect(appearance.themeMode()).toBe('system');
    expect(systemSwitch.getAttribute('aria-checked')).toBe('true');
    expect(button('Light')).toBeUndefined();

    click(systemSwitch);
    expect(appearance.themeMode()).toBe('dark');
  });

  it("selects the learner's unlocked accents and shows locked ones dimmed with their cost", async () => {
    await followLearner('customizer', ['orange', 'teal']);
    render();
    const teal = container().querySelector('[data-accent="teal"]') as HTMLButtonElement;
    const violet = container().querySelector('[data-accent="violet"]') as HTMLButtonElement;
    expect([teal.dataset.locked, violet.dataset.locked]).toEqual(['false', 'true']);
    expect(violet.textContent).toContain('1200 pts');
    expect(teal.textContent).not.toContain('pts');

    click(teal);
    expect(appearance.currentTheme()).toBe('teal');
    expect(teal.getAttribute('aria-pressed')).toBe('true');
    click(violet);
    expect(appearance.currentTheme()).toBe('teal');
    expect(container().querySelector('[role="alertdialog"]')!.textContent).toContain('Unlock Royal Violet');
  });

  it('switches the sound effects, playing a sample when they come on', () => {
    const tap = vi.spyOn(sounds, 'tap').mockImplementation(() => undefined);
    render();
    const soundSwitch = button('Sound Effects');
    expect(soundSwitch.getAttribute('aria-checked')).toBe(String(!isSoundMuted()));
    const wasMuted = isSoundMuted();
    click(soundSwitch);
    click(soundSwitch);
    expect(isSoundMuted()).toBe(wasMuted);
    expect(tap).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem('sound_muted')).toBe(String(wasMuted));
  });

  it('without a learner only orange is unlocked', () => {
    render();
    const enabled = [...container().querySelectorAll<HTMLButtonElement>('[data-accent]')].filter((b) => !b.disabled);
    expect(enabled.map((b) => b.dataset.accent)).toEqual(['orange']);
  });

  it('switches the Thai letter style from the switch and the sample tiles', () => {
    render();
    click(button('Modern Font'));
    expect(appearance.isModernThai()).toBe(true);
    expect(document.body.classList.contains('thai-looped')).toBe(false);
    click(button('Looped'));
    expect(appearance.isModernThai()).toBe(false);
    expect(document.documentElement.classList.contains('thai-looped')).toBe(true);
  });

  it('closes on the close button, Escape and a click on the backdrop', () => {
    const onClose = vi.fn();
    render(onClose);
    click(container().querySelector('button[aria-label="Close"]')!);
    act(() => void window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    click(container().firstElementChild!);
    click(container().querySelector('[role="dialog"]')!);
    expect(onClose).toHaveBeenCalledTimes(3);
  });
});
