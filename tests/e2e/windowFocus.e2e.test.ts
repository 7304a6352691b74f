// What the page sees when the learner leaves the window: the engine itself reports focus loss as
// `blur` and a hidden window (minimised, or on another workspace) as `visibilitychange`.
import { describe, expect, it } from 'vitest';
import { useApp } from './harness';

const { app, display } = useApp();

interface Seen {
  events: string[];
  focused: boolean;
  visibility: string;
}

const seen = () =>
  app().execute<Seen>('return { events: window.__seen, focused: document.hasFocus(), visibility: document.visibilityState }');

async function watch(): Promise<void> {
  await app().execute(`window.__seen = [];
    for (const type of ['blur', 'focus']) addEventListener(type, () => window.__seen.push(type));
    document.addEventListener('visibilitychange', () => window.__seen.push(document.visibilityState));`);
}

async function seenUntil(check: string): Promise<Seen> {
  await app().waitForScript(`return (${check})({ events: window.__seen, focused: document.hasFocus(), visibility: document.visibilityState })`, 5000);
  return seen();
}

describe('leaving the window', () => {
  it('starts focused and visible', async () => {
    await watch();
    expect(await seen()).toEqual({ events: [], focused: true, visibility: 'visible' });
  });

  it('tells the page with blur when another window takes the focus, and focus when it comes back', async () => {
    await watch();
    const giveBack = await display().focusAnotherWindow();
    const away = await seenUntil('(s) => !s.focused');
    expect(away.events).toContain('blur');
    expect(away.events.every((event) => event === 'blur')).toBe(true);
    expect(away.visibility).toBe('visible');
    giveBack();
    const back = await seenUntil('(s) => s.focused');
    expect(back.events.at(-1)).toBe('focus');
    expect(back.visibility).toBe('visible');
  });

  it('tells the page the window is hidden when it is minimised or on another workspace, and visible again', async () => {
    await watch();
    const show = display().hideApp();
    const hidden = await seenUntil("(s) => s.visibility === 'hidden'");
    expect(hidden.events).toContain('blur');
    expect(hidden.focused).toBe(false);
    show();
    const shown = await seenUntil("(s) => s.visibility === 'visible'");
    expect(shown.events.at(-1)).toBe('visible');
  });
});
