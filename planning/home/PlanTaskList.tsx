import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { TODAYS_PLAN, type PlanTask } from '../plan';
import { TASK_TIMER } from '../timer';
import { taskPath, type TaskText } from './taskTexts';
import styles from './TodaysPlanPanel.module.css';

/** The started plan's tasks: a tap starts the task's timer and opens it; done tasks stay struck through. */
export function PlanTaskList({ tasks, completed, textOf }: { tasks: readonly PlanTask[]; completed: readonly string[]; textOf: (task: PlanTask) => TaskText }) {
  const { t } = useStrings();
  const navigate = useNavigate();
  const plan = useService(TODAYS_PLAN);
  const { active } = useStore(useService(TASK_TIMER));
  return (
    <ol className={styles.tasks}>
      {tasks.map((task) => {
        const text = textOf(task);
        const done = completed.includes(task.id);
        const running = active?.taskId === task.id;
        return (
          <li key={task.id}>
            <button
              type="button"
              className={styles.task}
              data-task={task.id}
              data-state={done ? 'done' : running ? 'active' : 'open'}
              disabled={done}
              onClick={() => {
                plan.beginTask(task, text.title);
                navigate(taskPath(task));
              }}
            >
              <Icon name={done ? 'check_circle' : text.icon} className={styles.taskIcon} />
              <span className={styles.taskTexts}>
                <span className={styles.taskTitle}>{text.title}</span>
                <span className={styles.taskDescription}>{text.description}</span>
                <span className={styles.taskFacts}>
                  <span>{t('todaysPlanEstimated', { minutes: task.estimatedMinutes })}</span>
                  <span>{t('todaysPlanPoints', { points: task.points })}</span>
                  {running && <span className={styles.badge}>{t('todaysPlanInProgress')}</span>}
                  {done && <span className={styles.badge}>{t('todaysPlanCompleted')}</span>}
                </span>
              </span>
            </button>
          </li>
        );
      })}
    </ol>
  );
}
