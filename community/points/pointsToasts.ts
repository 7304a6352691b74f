import { SESSION_KEYS } from '../../base/settings/keys';
import { sessionSettings, type SettingsStore } from '../../base/settings/settingsStore';
import { sounds } from '../../practice/audio';

export interface PointsToast {
  id: number;
  amount: number;
}

export interface PointsToasts {
  /** The newest toast, or null when none is showing. */
  getState(): PointsToast | null;
  subscribe(listener: () => void): () => void;
  /** Shows the on-screen feedback for points just awarded (callers show it only after a successful award). */
  showPoints(amount: number): void;
  dismiss(id: number): void;
}

export function createPointsToasts(session: SettingsStore, playSound: () => void): PointsToasts {
  let current: PointsToast | null = null;
  let nextId = 1;
  const listeners = new Set<() => void>();
  const update = (next: PointsToast | null) => {
    current = next;
    for (const listener of [...listeners]) listener();
  };
  return {
    getState: () => current,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    showPoints(amount) {
      if (!Number.isFinite(amount) || amount <= 0) return;
      // Lets the home screen celebrate an extended streak once points were earned in this window.
      session.setRaw(SESSION_KEYS.POINTS_EARNED_TODAY, 'true');
      playSound();
      update({ id: nextId++, amount });
    },
    dismiss(id) {
      if (current?.id === id) update(null);
    },
  };
}

export const pointsToasts = createPointsToasts(sessionSettings, () => sounds.points());
export const showPoints = (amount: number) => pointsToasts.showPoints(amount);
