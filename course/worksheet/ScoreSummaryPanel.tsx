import { useStrings } from '../../base/i18n/strings';
import type { ScoreSummary } from './scoreSummary';
import styles from './ScoreSummaryPanel.module.css';

/** The score over the checked exercises, the percent in large figures. */
export function ScoreSummaryPanel({ summary }: { summary: ScoreSummary }) {
  const { t } = useStrings();
  const perfect = summary.correct === summary.total;
  return (
    <section className={styles.summary} aria-live="polite" data-score={summary.percent}>
      <div>
        <h2 className={styles.heading}>{perfect ? t('correct') : t('results')}</h2>
        <p className={styles.message}>{t('scoreMessage', { correct: summary.correct, total: summary.total, percent: summary.percent })}</p>
      </div>
      <p className={perfect ? `${styles.percent} ${styles.perfect}` : styles.percent} aria-hidden="true">
        {summary.percent}
        <span className={styles.sign}>%</span>
      </p>
      <div className={styles.meter} aria-hidden="true">
        <span style={{ width: `${summary.percent}%` }} />
      </div>
    </section>
  );
}
