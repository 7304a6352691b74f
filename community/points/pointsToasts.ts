import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { SESSION_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

export interface PointsToast {
  id: number;
  amount: number;
}

/** The newest toast, or null when none is showing. */
export interface PointsToasts extends Store<PointsToast | null> {
  /** Shows the on-screen feedback for points just awarded (callers show it only after a successful award). */
  showPoints(amount: number): void;
  dismiss(id: number): void;
}

export const POINTS_TOASTS = serviceKey<PointsToasts>('pointsToasts');

export function createPointsToasts(session: SettingsStore, playSound: () => void): PointsToasts {
  const current = createStore<PointsToast | null>(null);
  let nextId = 1;
  return {
    getState: current.getState,
    subscribe: current.subscribe,
    showPoints(amount) {
      if (!Number.isFinite(amount) || amount <= 0) return;
      // Lets the home screen celebrate an extended streak once points were earned in this window.
      session.setRaw(SESSION_KEYS.POINTS_EARNED_TODAY, 'true');
      playSound();
      current.setState({ id: nextId++, amount });
    },
    dismiss(id) {
      if (current.getState()?.id === id) current.setState(null);
    },
  };
}
