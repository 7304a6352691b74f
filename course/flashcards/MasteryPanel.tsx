import { useStrings } from '../../base/i18n/strings';
import type { CategoryCounts } from '../../vocabulary/review';
import styles from './MasteryPanel.module.css';

const CATEGORIES = [
  ['new', 'progressNew'],
  ['learning', 'progressLearning'],
  ['almost', 'progressAlmost'],
  ['mastered', 'progressMastered'],
] as const;

/** How well the lesson's words are known: the mastery percent and the words per category. */
export function MasteryPanel({ percent, counts }: { percent: number; counts: CategoryCounts }) {
  const { t } = useStrings();
  return (
    <section className={styles.panel} aria-labelledby="mastery-title" data-mastery={percent}>
      <header className={styles.header}>
        <h2 id="mastery-title">{t('studyingProgress')}</h2>
        <strong>{t('vocabularyMasteredPercent', { percent })}</strong>
      </header>
      <div className={styles.bar} role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
        <span style={{ width: `${percent}%` }} />
      </div>
      <dl className={styles.counts}>
        {CATEGORIES.map(([category, label]) => (
          <div key={category} data-category={category}>
            <dt>{t(label)}</dt>
            <dd>{counts[category]}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
