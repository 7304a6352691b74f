import { Icon } from '../../../base/ui/Icon';
import { useStrings } from '../../../base/i18n/strings';
import type { PlanPreview, PreviewCategory } from '../../../planning/plan';
import styles from './PlanPreviewCard.module.css';

const TASK_ICONS: Readonly<Record<PreviewCategory, string>> = {
  flashcards: 'style',
  alphabet: 'translate',
  conversation: 'forum',
  culture: 'movie',
  writing: 'edit',
  stories: 'menu_book',
};

/** A sample day of the plan, with up to two bigger budgets the learner could pick later. */
export function PlanPreviewCard({ preview }: { preview: PlanPreview }) {
  const { t } = useStrings();
  const upgrades = preview.upgradeOptions.slice(0, 2);
  return (
    <section className={styles.card} data-budget={preview.timeBudget}>
      <header className={styles.header}>
        <h2 className={styles.heading}>{t('onboardingV2TodaysPlan')}</h2>
        <span className={styles.budget}>{t('onboardingV2PlanMins', { minutes: preview.timeBudget })}</span>
      </header>
      <ul className={styles.tasks}>
        {preview.tasks.map((task) => (
          <li key={task.id} className={styles.task} data-task={task.id}>
            <span className={styles.icon}>
              <Icon name={TASK_ICONS[task.category]} />
            </span>
            <span className={styles.text}>
              <span className={styles.taskTitle}>{t(task.titleKey)}</span>
              <span className={styles.description}>{t(task.descriptionKey)}</span>
            </span>
            <span className={styles.minutes}>{t('onboardingV2PlanTaskMinutes', { minutes: task.minutes })}</span>
          </li>
        ))}
      </ul>
      <p className={styles.points}>{t('onboardingV2PlanPoints', { points: preview.totalPotentialPoints })}</p>
      {upgrades.length > 0 && (
        <footer className={styles.upgrade}>
          <span>{t('onboardingV2PlanUpgrade')}</span>
          <span className={styles.options}>
            {upgrades.map((minutes) => (
              <span key={minutes} className={styles.option}>
                {t('onboardingV2PlanMins', { minutes })}
              </span>
            ))}
          </span>
        </footer>
      )}
    </section>
  );
}
