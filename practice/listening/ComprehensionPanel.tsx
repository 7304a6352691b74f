import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { localizedText } from '../../course/lesson';
import { MultipleChoiceExercise } from '../../course/worksheet/MultipleChoiceExercise';
import type { TextDisplay } from '../../course/worksheet/textDisplay';
import type { ListeningSession } from './listeningSession';
import styles from './ListeningSection.module.css';
import { useFocusOnArrival } from './useFocusOnArrival';

/** The questions about the dialogue, answered as the worksheet's are, and checked once. */
export function ComprehensionPanel({ session }: { session: ListeningSession }) {
  const { t, languageCode } = useStrings();
  const { exercise, answers, results, submissionError } = useStore(session);
  if (!exercise) return null;
  const item = exercise.comprehensionQuestions;
  const display: TextDisplay = { show: (text) => text, local: (text) => localizedText(text, languageCode), thaiScript: true };
  const complete = answers.every((answer) => answer !== null);
  const right = results?.filter(Boolean).length ?? 0;
  const prompt = localizedText(item.prompt, languageCode);
  return (
    <section className={styles.card} aria-labelledby="listening-questions" data-part="questions" data-submitted={results ? 'true' : 'false'}>
      <h3 id="listening-questions" className={styles.heading}>
        {t('listeningQuestions')}
      </h3>
      {prompt && <p className={styles.instruction}>{prompt}</p>}
      <MultipleChoiceExercise
        item={item}
        answer={answers}
        submission={results ? { type: item.type, results: [...results] } : null}
        display={display}
        onAnswer={session.setAnswers}
      />
      <footer className={styles.footer}>
        {submissionError && (
          <p className={styles.error} role="alert">
            {t(submissionError.key)}
          </p>
        )}
        {results ? (
          <Tally right={right} total={results.length} />
        ) : (
          <button type="button" className={styles.primary} data-action="check" aria-disabled={!complete} onClick={() => void session.submit()}>
            {t('checkAnswers')}
          </button>
        )}
      </footer>
    </section>
  );
}

function Tally({ right, total }: { right: number; total: number }) {
  const { t } = useStrings();
  const tally = useFocusOnArrival<HTMLParagraphElement>();
  return (
    <p ref={tally} tabIndex={-1} className={right === total ? `${styles.tally} ${styles.allRight}` : styles.tally} role="status" data-tally>
      <Icon name={right === total ? 'check_circle' : 'cancel'} />
      {t('listeningAnswersRight', { right, total })}
    </p>
  );
}
