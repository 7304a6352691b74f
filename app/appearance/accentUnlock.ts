// Unlocking an accent colour with weekly points: one transaction on the learner document, the
// weekly points mirrored into the public profile in the same transaction.
import { increment, weekId, type DocumentStore } from '../../cloud';
import { learnerNumber, learnerRef, unlockedThemes, updateLearnerDocumentInTransaction, weekPoints } from '../../learner';
import { ACCENT_THEMES, DEFAULT_UNLOCKED_ACCENTS } from './accents';

export type UnlockFailure =
  | { ok: false; code: 'invalid-parameters' | 'theme-not-found' | 'user-not-found' | 'already-unlocked' }
  | { ok: false; code: 'insufficient-points'; required: number; available: number };

export type UnlockResult = { ok: true } | UnlockFailure;

export type AccentUnlock = (uid: string, themeId: string) => Promise<UnlockResult>;

export function createAccentUnlock(openStore: () => Promise<DocumentStore>, now: () => Date = () => new Date()): AccentUnlock {
  return async (uid, themeId) => {
    if (typeof uid !== 'string' || !uid || typeof themeId !== 'string' || !themeId) return { ok: false, code: 'invalid-parameters' };
    const accent = ACCENT_THEMES.find((theme) => theme.id === themeId);
    if (!accent) return { ok: false, code: 'theme-not-found' };
    const store = await openStore();
    return store.runTransaction<UnlockResult>(async (transaction) => {
      const snapshot = await transaction.get(learnerRef(uid));
      if (!snapshot.exists()) return { ok: false, code: 'user-not-found' };
      const learner = snapshot.data()!;
      const unlocked = unlockedThemes(learner) ?? [...DEFAULT_UNLOCKED_ACCENTS];
      // An accent already owned costs nothing, whatever this week's points.
      if (unlocked.includes(accent.id)) return { ok: false, code: 'already-unlocked' };
      const week = weekId(now());
      const available = weekPoints(learner, week);
      if (available < accent.cost) return { ok: false, code: 'insufficient-points', required: accent.cost, available };
      const total = learnerNumber(learner, 'totalPoints');
      updateLearnerDocumentInTransaction(transaction, uid, {
        weeklyPoints: { [week]: increment(-accent.cost) },
        // The lifetime total never goes below 0.
        totalPoints: increment(-Math.min(accent.cost, Math.max(0, total))),
        unlockedThemes: [...unlocked, accent.id],
      });
      return { ok: true };
    });
  };
}
