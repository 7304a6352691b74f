import { useStrings } from '../../base/i18n/strings';
import styles from './TestResults.module.css';
import type { UnitTestOutcome } from './unitTest';
import { UNIT_SECTION_NAMES } from './unitSectionNames';

/** A section counts as strong from this share of right answers. */
const STRONG_SHARE = 0.7;

export function UnitTestResults({ outcome, onFinish }: { outcome: UnitTestOutcome; onFinish(): void }) {
  const { t } = useStrings();
  return (
    <section className={styles.results} data-phase="results" aria-labelledby="unit-results-title">
      <h2 id="unit-results-title" className={styles.heading}>
        {t('unitTestResultsTitle')}
      </h2>
      <div className={styles.scoreBox}>
        <span className={styles.scoreLabel}>{t('yourScore')}</span>
        <span className={styles.score} data-score={outcome.percent}>
          {outcome.percent}
          <span className={styles.outOf}>%</span>
        </span>
        <span className={styles.passNote} data-passed={outcome.passed}>
          {outcome.passed ? t('unitTestPassed') : t('unitTestFailed', { threshold: outcome.passMark })}
        </span>
        {outcome.passed && outcome.placement && <span className={styles.scoreNote}>{t('unitTestPlacementPassed')}</span>}
      </div>
      <ul className={styles.sections}>
        {outcome.sections.map((section) => (
          <li key={section.id} className={styles.section} data-section={section.id} data-strong={section.total > 0 && section.right / section.total >= STRONG_SHARE}>
            <span>{t(UNIT_SECTION_NAMES[section.id])}</span>
            <span>{t('unitTestSectionScore', { right: section.right, total: section.total })}</span>
            <div className={styles.sectionBar} aria-hidden="true">
              <div className={styles.sectionFill} style={{ width: `${section.total ? (section.right / section.total) * 100 : 0}%` }} />
            </div>
          </li>
        ))}
      </ul>
      <div className={styles.actions}>
        <button type="button" className={styles.primaryButton} onClick={onFinish} autoFocus data-action="finish">
          {t('backToLessons')}
        </button>
      </div>
    </section>
  );
}
