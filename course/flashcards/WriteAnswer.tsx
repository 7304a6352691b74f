import { useStrings } from '../../base/i18n/strings';
import type { VocabularyItem } from '../lesson';
import type { FlashcardSession } from './flashcardSession';
import type { RunState } from './studyRun';
import styles from './WriteAnswer.module.css';

/** The typing face of a write card: the field and its check, then the verdict and the way on. */
export function WriteAnswer({ run, card, session }: { run: RunState; card: VocabularyItem; session: FlashcardSession }) {
  const { t } = useStrings();
  const checked = run.writeResult !== null;
  return (
    <div className={styles.write} data-write-result={run.writeResult ?? undefined}>
      <input
        className={styles.field}
        lang="th"
        autoFocus
        value={run.typed}
        disabled={checked || run.locked}
        placeholder={t('flashcardsTypeThaiAnswer')}
        aria-label={t('flashcardsTypeThaiAnswer')}
        onChange={(event) => session.type(event.target.value)}
        data-field="write-answer"
      />
      {!checked ? (
        <button type="button" className={styles.check} disabled={run.typed.trim() === '' || run.locked} onClick={session.checkTyping} data-action="check">
          {t('flashcardsCheckAnswer')}
        </button>
      ) : (
        <>
          <p className={styles.verdict}>{t(run.writeResult === 'right' ? 'flashcardsWriteCorrect' : run.markedCorrect ? 'flashcardsMarkedAsCorrect' : 'flashcardsWriteIncorrect')}</p>
          <dl className={styles.compare}>
            <dt>{t('flashcardsYourAnswer')}</dt>
            <dd lang="th">{run.typed}</dd>
            <dt>{t('flashcardsCorrectAnswer')}</dt>
            <dd lang="th">{card.thai}</dd>
          </dl>
          <div className={styles.buttons}>
            {run.writeResult === 'wrong' && (
              <button type="button" className={styles.overrule} onClick={session.toggleMarkedCorrect} data-action="mark-correct">
                {t(run.markedCorrect ? 'flashcardsUndoMarkAsCorrect' : 'flashcardsMarkAsCorrect')}
              </button>
            )}
            <button type="button" className={styles.check} disabled={run.locked} onClick={session.continueWriting} data-action="continue">
              {t('continue')}
            </button>
          </div>
        </>
      )}
    </div>
  );
}
