import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { ARROW_ITEM, moveFocusWithArrows, rovingTabIndex } from '../../base/ui/arrowFocus';
import { COMPLETION_BONUS, TODAYS_PLAN, type TodaysPlanState } from '../plan';
import type { TaskText } from './taskTexts';
import type { PlanTask } from '../plan';
import styles from './TodaysPlanPanel.module.css';

const PREVIEW_COUNT = 3;

/** Before the start: the budgets on offer with their task counts and bonuses, a preview and the start. */
export function BudgetChooser({ state, textOf }: { state: TodaysPlanState; textOf: (task: PlanTask) => TaskText }) {
  const { t, translatePlural } = useStrings();
  const plan = useService(TODAYS_PLAN);
  const tasks = state.plan?.tasks ?? [];
  const selected = state.offeredBudgets.indexOf(state.selectedBudget);
  return (
    <>
      <p className={styles.lead}>{t('todaysPlanSelectChallenge')}</p>
      <div className={styles.budgets} role="radiogroup" aria-label={t('todaysPlanSelectChallenge')} onKeyDown={(event) => moveFocusWithArrows(event)}>
        {state.offeredBudgets.map((budget, index) => (
          <button
            key={budget}
            type="button"
            role="radio"
            {...ARROW_ITEM}
            tabIndex={rovingTabIndex(index, selected === -1 ? null : selected)}
            aria-checked={state.selectedBudget === budget}
            className={styles.budget}
            data-budget={budget}
            onClick={() => plan.selectBudget(budget)}
          >
            <span className={styles.minutes}>{t('todaysPlanMinuteCount', { minutes: budget })}</span>
            <span>{translatePlural('todaysPlanTaskCount', state.choices?.[budget]?.tasks.length ?? 0)}</span>
            <span className={styles.bonus}>{t('todaysPlanBonusLabel', { points: COMPLETION_BONUS[budget] })}</span>
          </button>
        ))}
      </div>
      {tasks.length === 0 ? (
        <p className={styles.muted}>{t('todaysPlanEmpty')}</p>
      ) : (
        <ul className={styles.preview}>
          {tasks.slice(0, PREVIEW_COUNT).map((task) => (
            <li key={task.id}>{textOf(task).title}</li>
          ))}
          {tasks.length > PREVIEW_COUNT && <li className={styles.muted}>{t('todaysPlanMoreCount', { count: tasks.length - PREVIEW_COUNT })}</li>}
        </ul>
      )}
      <button type="button" className={styles.start} data-action="start-plan" disabled={tasks.length === 0} onClick={plan.start}>
        {t('todaysPlanStartChallenge')}
      </button>
    </>
  );
}
