// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument } from '../../learner';
import { LANGUAGE } from '../../base/i18n/strings';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { CustomizeDialog } from './CustomizeDialog';
import { customizeServices } from './testing/customizeServices';

const cloud = useLocalServices('customize-dialog');
let setup: ReturnType<typeof customizeServices>;
const view = useTestRoot(() => setup.services);
const container = view.container;

function render(onClose = () => undefined) {
  view.render(<CustomizeDialog onClose={onClose} />);
}

/** Signs a learner with these unlocked accents into the points state. */
async function followLearner(uid: string, unlockedThemes: string[]) {
  await createLearnerDocument(cloud().store, uid, { uid, unlockedThemes });
  act(() => setup.pointsState.startLearner(uid));
  await vi.waitFor(() => expect(setup.pointsState.getState().learner).not.toBeNull());
}

const button = (text: string) =>
  [...container().querySelectorAll('button')].find((element) => element.textContent?.includes(text))!;
const meta = () => document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')!.content;

describe('CustomizeDialog', () => {
  beforeEach(() => {
    document.head.innerHTML = '<meta name="theme-color" content="#1A1A1A">';
    setup = customizeServices(async () => cloud().store);
  });

  afterEach(() => {
    act(() => setup.pointsState.stopLearner());
  });

  it('shows the sections in order, in English', () => {
    render();
    expect(container().querySelector('h2')!.textContent).toBe('Customize');
    expect([...container().querySelectorAll('h3')].map((h) => h.textContent)).toEqual(['Appearance', 'Accent Color', 'Thai Script', 'Preferences']);
    expect(container().querySelector('section:last-of-type [data-section="model-service"]')!.textContent).toContain('Model Service');
  });

  it('chooses dark or light, and the system switch hides that choice', () => {
    render();
    click(button('Light'));
    expect(setup.appearance.themeMode()).toBe('light');
    expect(meta()).toBe('oklch(0.97 0.01 90)');
    expect(button('Light').getAttribute('aria-pressed')).toBe('true');

    const systemSwitch = container().querySelector('[role="switch"]')!;
    click(systemSwitch);
    expect(setup.appearance.themeMode()).toBe('system');
    expect(systemSwitch.getAttribute('aria-checked')).toBe('true');
    expect(button('Light')).toBeUndefined();

    click(systemSwitch);
    expect(setup.appearance.themeMode()).toBe('dark');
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
    expect(setup.appearance.currentTheme()).toBe('teal');
    expect(teal.getAttribute('aria-pressed')).toBe('true');
    click(violet);
    expect(setup.appearance.currentTheme()).toBe('teal');
    expect(container().querySelector('[role="alertdialog"]')!.textContent).toContain('Unlock Royal Violet');
  });

  it('switches the sound effects, playing a sample when they come on', () => {
    const { sounds, soundSetting } = setup.audio;
    const tap = vi.spyOn(sounds, 'tap');
    render();
    const soundSwitch = button('Sound Effects');
    expect(soundSwitch.getAttribute('aria-checked')).toBe('true');
    click(soundSwitch);
    expect(soundSetting.isSoundMuted()).toBe(true);
    expect(soundSwitch.getAttribute('aria-checked')).toBe('false');
    click(soundSwitch);
    expect(soundSetting.isSoundMuted()).toBe(false);
    expect(tap).toHaveBeenCalledTimes(1);
    expect(setup.settings.getRaw('sound_muted')).toBe('false');
  });

  it('without a learner only orange is unlocked', () => {
    render();
    const enabled = [...container().querySelectorAll<HTMLButtonElement>('[data-accent]')].filter((b) => !b.disabled);
    expect(enabled.map((b) => b.dataset.accent)).toEqual(['orange']);
  });

  it('switches the Thai letter style from the switch and the sample tiles', () => {
    render();
    click(button('Modern Font'));
    expect(setup.appearance.isModernThai()).toBe(true);
    expect(document.body.classList.contains('thai-looped')).toBe(false);
    click(button('Looped'));
    expect(setup.appearance.isModernThai()).toBe(false);
    expect(document.documentElement.classList.contains('thai-looped')).toBe(true);
  });

  it('offers the Chinese display settings to Taiwanese Mandarin speakers only, in its own place', async () => {
    // The language's font sheet would be fetched from a server the test has not got.
    (window as unknown as { happyDOM: { settings: { disableCSSFileLoading: boolean } } }).happyDOM.settings.disableCSSFileLoading = true;
    const language = setup.services.get(LANGUAGE);
    render();
    expect(container().querySelector('[data-action=chinese-display]')).toBeNull();
    act(() => language.setSelectedLanguage('zh-TW'));
    await vi.waitFor(() => expect(container().querySelector('[data-action=chinese-display]')?.textContent).toBe('Chinese pronunciation displayZhuyin and Hanzi pronunciation preferenceschevron_right'));
    click(container().querySelector('[data-action=chinese-display]')!);
    expect(container().querySelector('[role=dialog] h2')?.textContent).toBe('Chinese Display');
    click(container().querySelector('button[aria-label="Close"]')!);
    expect(container().querySelector('[data-action=chinese-display]')).not.toBeNull();
    act(() => language.setSelectedLanguage('en'));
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
