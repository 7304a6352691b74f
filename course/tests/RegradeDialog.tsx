import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { DialogPanel } from '../../base/ui/DialogPanel';
import type { RegradeReport } from './lessonRegrade';
import styles from './ProctoredTest.module.css';
import resultStyles from './TestResults.module.css';

interface Props {
  originalScore: number;
  regrade(): Promise<RegradeReport>;
  /** Stores the regraded score; the dialog closes when it is done. */
  save(report: RegradeReport): Promise<void>;
  onClose(): void;
}

type Step = { kind: 'ready' } | { kind: 'regrading' } | { kind: 'failed' } | { kind: 'report'; report: RegradeReport } | { kind: 'saving'; report: RegradeReport };

/** Wrong fill-ins checked again by the model, the changes shown, and the new score saved on request. */
export function RegradeDialog({ originalScore, regrade, save, onClose }: Props) {
  const { t } = useStrings();
  const [step, setStep] = useState<Step>({ kind: 'ready' });
  const [why, setWhy] = useState<ReadonlySet<number>>(new Set());
  const busy = step.kind === 'regrading' || step.kind === 'saving';

  async function start() {
    setStep({ kind: 'regrading' });
    try {
      setStep({ kind: 'report', report: await regrade() });
    } catch (error) {
      console.warn('Failed to regrade the test:', error);
      setStep({ kind: 'failed' });
    }
  }

  const report = step.kind === 'report' || step.kind === 'saving' ? step.report : null;
  const changed = report?.answers.filter((answer) => answer.newIsCorrect) ?? [];
  return (
    <DialogPanel title={report ? t('regradeResults') : t('regradeModalTitle')} onClose={onClose} locked={busy} classes={{ backdrop: styles.dialogBackdrop, panel: styles.dialog, title: styles.dialogTitle }}>
      {!report && (
        <>
          <p className={styles.dialogText}>{t('regradeModalDescription')}</p>
          {step.kind === 'failed' && (
            <p className={styles.dialogText} role="alert">
              {t('testFailedToRegradeTestPleaseTryAgain')}
            </p>
          )}
          <div className={styles.actions}>
            <button type="button" className={styles.secondaryButton} onClick={onClose} disabled={busy}>
              {t('close')}
            </button>
            <button type="button" className={styles.primaryButton} onClick={() => void start()} disabled={busy} data-action="start-regrade">
              {busy ? t('regrading') : t('startRegrading')}
            </button>
          </div>
        </>
      )}
      {report && (
        <>
          {changed.length === 0 ? (
            <p className={styles.dialogText}>{t('regradeNoChanges')}</p>
          ) : (
            <p className={styles.dialogText}>{t('regradeChangesFound', { count: changed.length })}</p>
          )}
          <ul className={resultStyles.sections}>
            {report.answers.map((answer) => (
              <li key={answer.index} className={resultStyles.row} data-correct={answer.newIsCorrect}>
                <span>
                  {t('testQuestionNumber', { number: answer.index + 1 })}: {t('testValueValueValue', { start: answer.question.start, value: answer.answer, end: answer.question.end })}
                  {why.has(answer.index) && <span className={styles.muted}> {answer.explanation}</span>}
                </span>
                <span className={resultStyles.verdict}>
                  {answer.newIsCorrect ? t('changedToCorrect') : t('remainedIncorrect')}
                  <button type="button" className={resultStyles.secondaryButton} onClick={() => setWhy(new Set(why.has(answer.index) ? [...why].filter((at) => at !== answer.index) : [...why, answer.index]))}>
                    {why.has(answer.index) ? t('hideWhy') : t('seeWhy')}
                  </button>
                </span>
              </li>
            ))}
          </ul>
          <p className={styles.dialogText}>
            {t('newScore')}: {Math.min(100, report.score.score)} · {t('originalScore')}: {Math.min(100, originalScore)}
          </p>
          <div className={styles.actions}>
            <button type="button" className={styles.secondaryButton} onClick={onClose} disabled={busy}>
              {t('close')}
            </button>
            {changed.length > 0 && (
              <button
                type="button"
                className={styles.primaryButton}
                disabled={busy}
                data-action="save-regrade"
                onClick={async () => {
                  setStep({ kind: 'saving', report });
                  await save(report);
                  onClose();
                }}
              >
                {step.kind === 'saving' ? t('submitting') : t('saveNewScore')}
              </button>
            )}
          </div>
        </>
      )}
    </DialogPanel>
  );
}
