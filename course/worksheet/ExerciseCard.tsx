import { useEffect, useId, useRef, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import type { WorksheetSubmission } from '../../learner';
import styles from './ExerciseCard.module.css';

interface Props {
  prompt: string;
  /** The review exercise from an earlier lesson, which the score leaves out. */
  review: boolean;
  submission: WorksheetSubmission | null;
  onCheck(): void;
  onTryAgain(): void;
  children: ReactNode;
}

/** One exercise: its prompt, its parts, and Check Answers, which becomes Try Again once checked. */
export function ExerciseCard({ prompt, review, submission, onCheck, onTryAgain, children }: Props) {
  const { t } = useStrings();
  const headingId = useId();
  const right = submission?.results.filter(Boolean).length ?? 0;
  const total = submission?.results.length ?? 0;
  const allRight = submission !== null && right === total;
  const card = useRef<HTMLElement>(null);
  const tally = useRef<HTMLParagraphElement>(null);
  const wasChecked = useRef(submission !== null);

  // Checking locks the parts: focus that was on one of them (or fell to the page) goes to the result.
  useEffect(() => {
    const justChecked = submission !== null && !wasChecked.current;
    wasChecked.current = submission !== null;
    const active = document.activeElement;
    if (!justChecked || !card.current) return;
    if (active === document.body || (card.current.contains(active) && !(active as HTMLElement).matches('footer button'))) tally.current?.focus();
  }, [submission]);

  return (
    <section
      ref={card}
      className={review ? `${styles.card} ${styles.review}` : styles.card}
      aria-labelledby={headingId}
      data-exercise={submission ? 'checked' : 'open'}
    >
      {review && (
        <p className={styles.banner}>
          <Icon name="history" />
          {t('worksheetReviewExerciseNotCountedInScore')}
        </p>
      )}
      <h3 id={headingId} className={styles.prompt}>
        {prompt}
      </h3>
      {children}
      <footer className={styles.footer}>
        {submission && (
          <p ref={tally} tabIndex={-1} className={allRight ? `${styles.tally} ${styles.allRight}` : styles.tally} data-tally>
            <Icon name={allRight ? 'check_circle' : 'cancel'} />
            {t('worksheetValueValueValue', { totalcorrect: right, totalquestions: total, score: total === 0 ? 0 : Math.round((right / total) * 100) })}
          </p>
        )}
        {submission ? (
          <button type="button" className={styles.secondary} data-action="try-again" onClick={onTryAgain}>
            <Icon name="refresh" />
            {t('tryAgain')}
          </button>
        ) : (
          <button type="button" className={styles.primary} data-action="check" onClick={onCheck}>
            {t('checkAnswers')}
          </button>
        )}
      </footer>
    </section>
  );
}
