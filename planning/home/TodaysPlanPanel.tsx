import { useEffect } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import type { LearnerFields } from '../../learner';
import { COMPLETION_BONUS, TODAYS_PLAN } from '../plan';
import { BudgetChooser } from './BudgetChooser';
import card from './Card.module.css';
import { PlanBonus, PlanUpgrades } from './PlanBonus';
import { PlanTaskList } from './PlanTaskList';
import styles from './TodaysPlanPanel.module.css';
import { useFirstShowing } from './useFirstShowing';
import { usePlanTaskTexts } from './usePlanTaskTexts';

/** Today's plan in its compact form: the choice of budget, then the day's tasks and bonus. */
export function TodaysPlanPanel({ learner }: { learner: LearnerFields }) {
  const { t } = useStrings();
  const plan = useService(TODAYS_PLAN);
  const state = useStore(plan);
  const textOf = usePlanTaskTexts(learner);
  useEffect(() => plan.checkDay(), [plan]);
  // The sync warning shows at most once on a screen.
  const syncWarning = useFirstShowing(state.syncWarning);

  const tasks = state.plan?.tasks ?? [];
  const doneCount = tasks.filter((task) => state.completedTaskIds.includes(task.id)).length;
  let body;
  if (state.loading || !state.plan) body = <p className={styles.muted}>{t('loading')}</p>;
  else if (state.lockedBudget === null) body = <BudgetChooser state={state} textOf={textOf} />;
  else {
    body = (
      <>
        <div className={styles.progress}>
          <span>{t('todaysPlanProgress', { completed: doneCount, total: tasks.length })}</span>
          <span>{t('todaysPlanMinuteCount', { minutes: state.lockedBudget })}</span>
        </div>
        <div className={styles.bar} aria-hidden="true">
          <span style={{ width: `${tasks.length ? (100 * doneCount) / tasks.length : 0}%` }} />
        </div>
        {!state.bonusAwarded && <p className={styles.muted}>{t('todaysPlanCompletionBonus', { points: COMPLETION_BONUS[state.lockedBudget] - state.previousBonus })}</p>}
        {tasks.length === 0 ? <p className={styles.muted}>{t('todaysPlanEmpty')}</p> : <PlanTaskList tasks={tasks} completed={state.completedTaskIds} textOf={textOf} />}
        {state.bonusAwarded && <PlanBonus state={state} />}
        <p className={styles.totals}>
          <span>{t('todaysPlanTotalMinutes', { minutes: state.plan.totalEstimatedMinutes })}</span>
          <span>{t('todaysPlanPointsPossible', { points: state.plan.totalPotentialPoints })}</span>
        </p>
        <PlanUpgrades state={state} />
      </>
    );
  }
  return (
    <section className={`${card.card} ${styles.panel}`} data-card="todays-plan" data-plan-state={state.loading ? 'loading' : state.lockedBudget === null ? 'choosing' : 'started'}>
      <h2 className={card.heading}>{t('todaysPlanTitle')}</h2>
      {syncWarning && (
        <p className={styles.warning} role="status">
          {t('todaysPlanSyncWarning')}
        </p>
      )}
      {body}
    </section>
  );
}
