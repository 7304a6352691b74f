import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import type { LessonTestOutcome } from './lessonTest';
import styles from './TestResults.module.css';
import { RETAKE_CAP } from './testGrading';

interface Props {
  outcome: LessonTestOutcome;
  /** Offered when a model can regrade and a fill-in answer is wrong. */
  onRegrade: (() => void) | null;
  onFinish(): void;
}

export function LessonTestResults({ outcome, onRegrade, onFinish }: Props) {
  const { t } = useStrings();
  const { score, retake, results } = outcome;
  return (
    <section className={styles.results} data-phase="results" aria-labelledby="test-results-title">
      <h2 id="test-results-title" className={styles.heading}>
        {t('testResultsTitle')}
      </h2>
      <div className={styles.scoreBox}>
        <span className={styles.scoreLabel}>{t('yourScore')}</span>
        <span className={styles.score} data-score={score.score}>
          {score.score}
          <span className={styles.outOf}>/100</span>
        </span>
        {retake && <span className={styles.scoreNote}>{score.raw > RETAKE_CAP ? t('testRawScoreValueCappedAt80For', { actualscore: score.raw }) : t('testRetakeScore')}</span>}
      </div>
      <ol className={styles.rows}>
        {results.map((result, index) => (
          <li key={index} className={styles.row} data-correct={result.correct}>
            <span>{t('testQuestionNumber', { number: index + 1 })}</span>
            <span className={styles.verdict}>
              <Icon name={result.correct ? 'check' : 'close'} />
              {result.correct ? t('testCorrect') : t('incorrect')}
            </span>
          </li>
        ))}
      </ol>
      <div className={styles.actions}>
        {onRegrade && (
          <button type="button" className={styles.secondaryButton} onClick={onRegrade} data-action="regrade">
            {t('regradeTest')}
          </button>
        )}
        <button type="button" className={styles.primaryButton} onClick={onFinish} autoFocus data-action="finish">
          {t('backToLesson')}
        </button>
      </div>
    </section>
  );
}
