// @vitest-environment happy-dom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { testServices } from '../../utils/testing/testServices';
import { useTestRoot } from '../../utils/testing/testRoot';
import { burst, CONFETTI_GRAVITY, step } from './confetti';
import { createPointsToasts, POINTS_TOASTS } from './pointsToasts';
import { PointsToast, TOAST_FADE_MS, TOAST_REMOVE_MS } from './PointsToast';

const area = memoryArea();
const playSound = vi.fn();
const toasts = createPointsToasts(createSettingsStore([() => area]), playSound);
const services = testServices();
services.provide(POINTS_TOASTS, toasts);

const { container, render } = useTestRoot(() => services);

function reducedMotion(reduce: boolean) {
  window.matchMedia = ((query: string) => ({ matches: reduce && query.includes('reduce') })) as unknown as typeof window.matchMedia;
}

beforeEach(() => {
  vi.useFakeTimers();
  reducedMotion(false);
  render(<PointsToast />);
});
afterEach(() => {
  vi.useRealTimers();
});

const toast = () => container().querySelector('[role="status"]');

describe('points toast', () => {
  it('shows the newest award with its unit, a sound and the session flag', () => {
    act(() => toasts.showPoints(1));
    expect(toast()!.textContent).toBe('+1Point');
    act(() => toasts.showPoints(25));
    expect(toast()!.textContent).toBe('+25Points');
    expect(playSound).toHaveBeenCalledTimes(2);
    expect(area.getItem('orvana-points-earned-today')).toBe('true');
  });

  it('fades after 800 ms and is gone after 2 s', () => {
    act(() => toasts.showPoints(3));
    act(() => vi.advanceTimersByTime(TOAST_FADE_MS - 1));
    expect(toast()!.getAttribute('data-fading')).toBe('false');
    act(() => vi.advanceTimersByTime(1));
    expect(toast()!.getAttribute('data-fading')).toBe('true');
    act(() => vi.advanceTimersByTime(TOAST_REMOVE_MS - TOAST_FADE_MS));
    expect(toast()).toBeNull();
  });

  it('throws twelve confetti particles, unless reduced motion is asked for', () => {
    act(() => toasts.showPoints(2));
    expect(toast()!.querySelectorAll('[aria-hidden="true"] > span')).toHaveLength(12);
    act(() => vi.advanceTimersByTime(TOAST_REMOVE_MS));
    reducedMotion(true);
    act(() => toasts.showPoints(2));
    expect(toast()!.querySelectorAll('[aria-hidden="true"] > span')).toHaveLength(0);
  });

  it('ignores awards of nothing', () => {
    act(() => vi.advanceTimersByTime(TOAST_REMOVE_MS));
    act(() => toasts.showPoints(0));
    expect(toast()).toBeNull();
  });
});

describe('confetti', () => {
  it('moves particles by their speed and pulls them down by gravity each frame', () => {
    const [first] = burst(() => 0.5);
    const [next] = step([first!]);
    expect(next!.x).toBeCloseTo(first!.x + first!.vx);
    expect(next!.y).toBeCloseTo(first!.y + first!.vy);
    expect(next!.vy).toBeCloseTo(first!.vy + CONFETTI_GRAVITY);
    expect(first!.vy).toBeLessThan(0);
  });
});
