import { useEffect, useReducer } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SESSION_SETTINGS, SETTINGS } from '../../base/settings/settingsStore';
import { dayKey } from '../../cloud';
import { AUDIO } from '../../practice/audio';
import { POINTS_TOASTS } from './pointsToasts';
import { usePointsState } from './pointsState';
import { isCelebrationDue, markCelebrationSeen, type CelebrationStorage } from './streakCelebration';
import styles from './StreakCelebration.module.css';
import { streakBonus } from './streakRules';

interface Props {
  now?: () => Date;
}

/**
 * On the home screen: once a day, in a window where points were earned, tells the learner that
 * their streak grew and what bonus it brought.
 */
export function StreakCelebration({ now = () => new Date() }: Props) {
  const { t, translatePlural } = useStrings();
  const { learner } = usePointsState();
  const { sounds } = useService(AUDIO);
  const storage: CelebrationStorage = { session: useService(SESSION_SETTINGS), device: useService(SETTINGS) };
  const [, rerender] = useReducer((n: number) => n + 1, 0);
  // A toast sets the session flag; watching it catches an award whose profile change came first.
  useStore(useService(POINTS_TOASTS));
  const today = dayKey(now());
  const due = learner !== null && isCelebrationDue(learner, today, storage);

  useEffect(() => {
    if (due) sounds.streak();
  }, [due, sounds]);

  if (!due) return null;
  const streak = learner.currentStreak;
  return (
    <div className={styles.backdrop}>
      <div role="dialog" aria-modal="true" aria-labelledby="streak-celebration-title" className={styles.dialog}>
        <span className={`material-symbols-sharp ${styles.flame}`} aria-hidden="true">
          local_fire_department
        </span>
        <h2 id="streak-celebration-title" className={styles.title}>
          {t('streakCelebrationTitle')}
        </h2>
        <p className={styles.line}>{translatePlural('streakCelebrationExtended', streak)}</p>
        <p className={styles.line}>{translatePlural('streakCelebrationBonus', streakBonus(streak))}</p>
        <button type="button" className={styles.continue} onClick={() => {
            markCelebrationSeen(today, storage);
            rerender();
          }} autoFocus>
          {t('continue')}
        </button>
      </div>
    </div>
  );
}
