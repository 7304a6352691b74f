// @vitest-environment happy-dom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { startLanguageService } from '../i18n/strings';
import { startAppearanceService } from './appearance';
import { CustomizeDialog } from './CustomizeDialog';
import type { AccentId } from './accents';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let container: HTMLElement;
const appearance = startAppearanceService();
startLanguageService();

function render(onClose = () => undefined, unlockedAccents?: AccentId[]) {
  act(() => root.render(<CustomizeDialog onClose={onClose} unlockedAccents={unlockedAccents} />));
}

const button = (text: string) =>
  [...container.querySelectorAll('button')].find((element) => element.textContent?.includes(text))!;
const click = (element: Element) => act(() => (element as HTMLElement).click());
const meta = () => document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')!.content;

describe('CustomizeDialog', () => {
  beforeEach(() => {
    document.head.innerHTML = '<meta name="theme-color" content="#1A1A1A">';
    appearance.setThemeMode('dark');
    appearance.setTheme('orange');
    appearance.setModernThai(false);
    container = document.createElement('div');
    document.body.append(container);
    root = createRoot(container);
  });

  afterEach(() => {
    act(() => root.unmount());
    container.remove();
  });

  it('shows the sections in order, in English', () => {
    render();
    expect(container.querySelector('h2')!.textContent).toBe('Customize');
    expect([...container.querySelectorAll('h3')].map((h) => h.textContent)).toEqual(['Appearance', 'Accent Color', 'Thai Script']);
  });

  it('chooses dark or light, and the system switch hides that choice', () => {
    render();
    click(button('Light'));
    expect(appearance.themeMode()).toBe('light');
    expect(meta()).toBe('oklch(0.97 0.01 90)');
    expect(button('Light').getAttribute('aria-pressed')).toBe('true');

    const systemSwitch = container.querySelector('[role="switch"]')!;
    click(systemSwitch);
    expect(appearance.themeMode()).toBe('system');
    expect(systemSwitch.getAttribute('aria-checked')).toBe('true');
    expect(button('Light')).toBeUndefined();

    click(systemSwitch);
    expect(appearance.themeMode()).toBe('dark');
  });

  it('selects unlocked accents and shows locked ones dimmed with their cost', () => {
    render(undefined, ['orange', 'teal']);
    const teal = container.querySelector('[data-accent="teal"]') as HTMLButtonElement;
    const violet = container.querySelector('[data-accent="violet"]') as HTMLButtonElement;
    expect(teal.disabled).toBe(false);
    expect(violet.disabled).toBe(true);
    expect(violet.textContent).toContain('1200 pts');
    expect(teal.textContent).not.toContain('pts');

    click(teal);
    expect(appearance.currentTheme()).toBe('teal');
    expect(teal.getAttribute('aria-pressed')).toBe('true');
    click(violet);
    expect(appearance.currentTheme()).toBe('teal');
  });

  it('without a learner only orange is unlocked', () => {
    render();
    const enabled = [...container.querySelectorAll<HTMLButtonElement>('[data-accent]')].filter((b) => !b.disabled);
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
    click(container.querySelector('button[aria-label="Close"]')!);
    act(() => void window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    click(container.firstElementChild!);
    click(container.querySelector('[role="dialog"]')!);
    expect(onClose).toHaveBeenCalledTimes(3);
  });
});
