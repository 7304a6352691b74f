import { useEffect, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { Icon } from '../../base/ui/Icon';
import { AUDIO } from '../../practice/audio';
import { TASK_TIMER } from './taskTimer';
import styles from './TaskCompleteNotice.module.css';

const FADE_MS = 300;

/** Announces each task the timer completes, with the task sound and a way back home. */
export function TaskCompleteNotice() {
  const { t } = useStrings();
  const timer = useService(TASK_TIMER);
  const { sounds } = useService(AUDIO);
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const [title, setTitle] = useState<string | null>(null);
  const [closing, setClosing] = useState(false);

  useEffect(
    () =>
      timer.onComplete((task) => {
        sounds.setComplete();
        setClosing(false);
        setTitle(task.taskTitle);
      }),
    [timer, sounds],
  );

  useEffect(() => {
    if (!closing) return;
    const fade = setTimeout(() => {
      setTitle(null);
      setClosing(false);
    }, FADE_MS);
    return () => clearTimeout(fade);
  }, [closing]);

  if (title === null) return null;
  const close = () => setClosing(true);
  return (
    <div className={styles.notice} data-closing={closing} role="status" data-notice="task-complete">
      <Icon name="task_alt" className={styles.icon} />
      <div className={styles.texts}>
        <p className={styles.heading}>{t('todaysPlanTaskComplete')}</p>
        <p className={styles.title}>{title}</p>
        <div className={styles.actions}>
          {pathname !== PATHS.home && (
            <button
              type="button"
              className={styles.primary}
              onClick={() => {
                close();
                navigate(PATHS.home);
              }}
            >
              {t('returnToHomepage')}
            </button>
          )}
          <button type="button" className={styles.secondary} data-action="keep-learning" onClick={close}>
            {t('keepLearning')}
          </button>
        </div>
      </div>
      <button type="button" className={styles.close} aria-label={t('close')} onClick={close}>
        <Icon name="close" />
      </button>
    </div>
  );
}
