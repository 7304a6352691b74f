// @vitest-environment happy-dom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SESSION } from '../../learner';
import { testServices } from '../../utils/testing/testServices';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { learnerSession } from '../../vocabulary/personal/testing/personalSetup';
import type { ServiceRegistry } from '../../base/services/registry';
import { SETTINGS } from '../../base/settings/settingsStore';
import { FloatingTimer } from './FloatingTimer';
import type { PageAttention } from './pageAttention';
import { createTaskTimer, TASK_TIMER, type TaskTimer } from './taskTimer';

let attending: (present: boolean) => void = () => undefined;
const attention: PageAttention = {
  visible: () => true,
  watch(change) {
    attending = change;
    return () => undefined;
  },
};

let timer: TaskTimer;
let services: ServiceRegistry;
const root = useTestRoot(() => services);

/** The text shown, without the icons' names. */
function text(): string {
  const copy = root.container().cloneNode(true) as HTMLElement;
  copy.querySelectorAll('.material-symbols-sharp').forEach((icon) => icon.remove());
  return copy.textContent ?? '';
}
const button = (label: string) => root.container().querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`)!;

beforeEach(() => {
  vi.useFakeTimers();
  services = testServices();
  services.provide(SESSION, learnerSession({ uid: 'mali', firstName: 'Mali' }));
  timer = services.provide(TASK_TIMER, createTaskTimer({ settings: services.get(SETTINGS), attention }));
});
afterEach(() => {
  timer.dispose();
  vi.useRealTimers();
});

describe('the floating task timer', () => {
  it('counts down the active task each second and greys out while the window is away', () => {
    root.render(<FloatingTimer />);
    expect(text()).toBe('');
    act(() => timer.startTask('review-2026-12-13', 'Essential Review', 5, 'mali'));
    expect(text()).toBe('Essential Review5:00');
    act(() => vi.advanceTimersByTime(61_000));
    expect(text()).toBe('Essential Review3:59');
    act(() => attending(false));
    expect(text()).toBe('Essential Review3:59Paused');
    act(() => vi.advanceTimersByTime(30_000));
    expect(text()).toBe('Essential Review3:59Paused');
  });

  it.each([
    [60_000, 'Timer stopped'],
    [150_000, 'Task completed'],
  ])('cancelled after %d ms says "%s" for two seconds', (after, note) => {
    root.render(<FloatingTimer />);
    act(() => timer.startTask('review-2026-12-13', 'Essential Review', 5, 'mali'));
    act(() => vi.advanceTimersByTime(after));
    click(button('Cancel task timer'));
    expect(text()).toBe(note);
    expect(timer.getState().active).toBeNull();
    act(() => vi.advanceTimersByTime(2000));
    expect(text()).toBe('');
  });

  it("clears another learner's timer", () => {
    act(() => timer.startTask('review-2026-12-13', 'Essential Review', 5, 'niran'));
    root.render(<FloatingTimer />);
    expect(text()).toBe('Timer cleared');
    expect(timer.getState().active).toBeNull();
  });

  it('shrinks to a button and comes back', () => {
    root.render(<FloatingTimer />);
    act(() => timer.startTask('review-2026-12-13', 'Essential Review', 5, 'mali'));
    click(button('Minimize task timer'));
    expect(text()).toBe('');
    click(button('Expand task timer 5:00'));
    expect(text()).toBe('Essential Review5:00');
  });
});
