// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { weekId } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef } from '../../learner';
import { useTestRoot } from '../../utils/testing/testRoot';
import type { AccentUnlock } from './accentUnlock';
import { AccentPicker } from './AccentPicker';
import { customizeServices } from './testing/customizeServices';

const cloud = useLocalServices('accent-picker');
let setup: ReturnType<typeof customizeServices>;
/** The services of this test, with another unlock where the test gives one. */
const withUnlock = (unlock?: AccentUnlock) => (setup = customizeServices(async () => cloud().store, unlock));

const { container, render } = useTestRoot(() => setup.services);
let counter = 0;

async function learnerWith(weekPoints: number, unlockedThemes?: string[]): Promise<string> {
  const uid = `picker-${++counter}`;
  await createLearnerDocument(cloud().store, uid, { uid, totalPoints: 5000, weeklyPoints: { [weekId()]: weekPoints }, ...(unlockedThemes && { unlockedThemes }) });
  act(() => setup.pointsState.startLearner(uid));
  await vi.waitFor(() => expect(setup.pointsState.getState().learner).not.toBeNull());
  return uid;
}

const tile = (id: string) => container().querySelector(`[data-accent="${id}"]`) as HTMLButtonElement;
const buttonNamed = (text: string) => [...container().querySelectorAll('button')].find((b) => b.textContent === text)!;
const press = async (element: HTMLElement) => {
  await act(async () => element.click());
};

beforeEach(() => {
  withUnlock();
  vi.spyOn(setup.audio.sounds, 'right');
  vi.spyOn(setup.audio.sounds, 'wrong');
});
afterEach(() => {
  act(() => setup.pointsState.stopLearner());
});

describe('buying an accent', () => {
  it('asks first, then spends the weekly points, unlocks and selects the accent', async () => {
    const uid = await learnerWith(800);
    render(<AccentPicker />);
    await press(tile('blue'));
    expect(container().querySelector('[role="alertdialog"]')!.textContent).toContain('Spend 700 weekly points to unlock this accent color permanently.');
    await press(buttonNamed('Unlock theme'));
    await vi.waitFor(() => expect(setup.appearance.currentTheme()).toBe('blue'));
    expect(setup.audio.sounds.right).toHaveBeenCalledTimes(1);
    expect(tile('blue').dataset.locked).toBe('false');
    const stored = (await cloud().store.getDoc(learnerRef(uid))).data()!;
    expect(stored).toMatchObject({ unlockedThemes: ['orange', 'blue'], totalPoints: 4300, weeklyPoints: { [weekId()]: 100 } });
  });

  it('keeps browsing without spending anything', async () => {
    const uid = await learnerWith(800);
    render(<AccentPicker />);
    await press(tile('red'));
    await press(buttonNamed('Keep browsing'));
    expect(container().querySelector('[role="alertdialog"]')).toBeNull();
    expect((await cloud().store.getDoc(learnerRef(uid))).get('unlockedThemes')).toBeUndefined();
  });

  it('tells how many weekly points are missing, with the error sound', async () => {
    await learnerWith(1199, ['orange', 'teal']);
    render(<AccentPicker />);
    await press(tile('violet'));
    await press(buttonNamed('Unlock theme'));
    await vi.waitFor(() => expect(container().querySelector('[role="alert"]')).not.toBeNull());
    expect(container().querySelector('[role="alert"]')!.textContent).toContain('Purchase Failed');
    expect(container().querySelector('[role="alert"]')!.textContent).toContain('You need 1200 weekly points, but currently have 1199.');
    expect(setup.audio.sounds.wrong).toHaveBeenCalledTimes(1);
    expect(setup.appearance.currentTheme()).toBe('orange');
  });

  it('shows the general failure when the unlock cannot run, and disables the tile meanwhile', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    let fail!: (error: Error) => void;
    withUnlock(() => new Promise<never>((_, reject) => (fail = reject)));
    await learnerWith(5000);
    render(<AccentPicker />);
    await press(tile('teal'));
    await press(buttonNamed('Unlock theme'));
    expect(tile('teal').disabled).toBe(true);
    await act(async () => fail(Object.assign(new Error('offline'), { code: 'unavailable' })));
    expect(container().querySelector('[role="alert"]')!.textContent).toContain('Purchase failed.');
    expect(tile('teal').disabled).toBe(false);
  });
});
