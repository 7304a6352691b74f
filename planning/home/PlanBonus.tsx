import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { AUDIO } from '../../practice/audio';
import { COMPLETION_BONUS, TODAYS_PLAN, type TodaysPlanState } from '../plan';
import styles from './TodaysPlanPanel.module.css';

/** Everything done: the bonus to claim, or the bonus earned. */
export function PlanBonus({ state }: { state: TodaysPlanState }) {
  const { t } = useStrings();
  const plan = useService(TODAYS_PLAN);
  const { sounds } = useService(AUDIO);
  const [claiming, setClaiming] = useState(false);
  const budget = state.lockedBudget!;
  const owed = Math.max(0, COMPLETION_BONUS[budget] - state.previousBonus);
  return (
    <div className={styles.done} data-bonus={state.bonusClaimed ? 'claimed' : 'open'}>
      <p className={styles.allDone}>{t('todaysPlanAllDone')}</p>
      {state.bonusClaimed ? (
        <>
          <p>{state.previousBonus > 0 ? t('todaysPlanBonusEarnedDifference', { points: owed }) : t('todaysPlanBonusEarned', { points: owed })}</p>
          <p className={styles.muted}>{t('todaysplanGreatWorkToday')}</p>
        </>
      ) : (
        <>
          <p className={styles.muted}>{t('todaysPlanClaimBonusDescription')}</p>
          <button
            type="button"
            className={styles.start}
            data-action="claim-bonus"
            disabled={claiming}
            onClick={() => {
              setClaiming(true);
              void plan.claimBonus().then((paid) => {
                setClaiming(false);
                if (paid > 0) sounds.fanfare();
              });
            }}
          >
            {t('todaysPlanClaimBonus', { points: owed })}
          </button>
        </>
      )}
    </div>
  );
}

/** The bigger budgets that bring more work, each with the extra bonus it brings. */
export function PlanUpgrades({ state }: { state: TodaysPlanState }) {
  const { t } = useStrings();
  const plan = useService(TODAYS_PLAN);
  const locked = state.lockedBudget!;
  const bigger = state.offeredBudgets;
  if (bigger.length === 0) return null;
  const allDone = state.bonusAwarded;
  return (
    <div className={styles.upgrades}>
      <p className={styles.muted}>{allDone ? t('todaysPlanUpgradeAfterComplete') : t('onboardingV2PlanUpgrade')}</p>
      <div className={styles.upgradeButtons}>
        {bigger.map((budget) => (
          <button key={budget} type="button" className={styles.upgrade} data-upgrade={budget} onClick={() => void plan.upgrade(budget)}>
            {t('todaysPlanMinuteCount', { minutes: budget })}
            <span className={styles.bonus}>{t('todaysPlanBonusLabel', { points: COMPLETION_BONUS[budget] - COMPLETION_BONUS[locked] })}</span>
          </button>
        ))}
      </div>
    </div>
  );
}
