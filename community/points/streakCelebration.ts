import { SESSION_KEYS, SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { LearnerPoints } from './pointsState';

/** Where the celebration keeps its state: this window's session and the device's settings. */
export interface CelebrationStorage {
  session: SettingsStore;
  device: SettingsStore;
}

/**
 * Due once a day, in a window where points were earned, when the streak counts today: the
 * session flag is set, the celebration was not seen today, and the last award is today's.
 */
export function isCelebrationDue(learner: LearnerPoints, today: string, storage: CelebrationStorage): boolean {
  return (
    storage.session.getRaw(SESSION_KEYS.POINTS_EARNED_TODAY) === 'true' &&
    storage.device.getRaw(SETTINGS_KEYS.STREAK_CELEBRATION_SEEN) !== today &&
    learner.lastActivityDate === today &&
    learner.currentStreak >= 1
  );
}

export function markCelebrationSeen(today: string, storage: CelebrationStorage): void {
  storage.device.setRaw(SETTINGS_KEYS.STREAK_CELEBRATION_SEEN, today);
  storage.session.remove(SESSION_KEYS.POINTS_EARNED_TODAY);
}
