import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import type { WorksheetSubmission } from '../../learner';
import type { FillInTheBlankItem } from '../lesson';
import type { ExerciseAnswers } from './answers';
import { BlankField } from './BlankField';
import { ExpectedAnswer } from './ExpectedAnswer';
import styles from './FillInTheBlankExercise.module.css';
import type { SuggestionEntry } from './suggestions';
import type { TextDisplay } from './textDisplay';

export interface Conversion {
  /** The sentence of this exercise being converted, if any. */
  sentence: number | null;
  /** Another conversion is running somewhere in the worksheet. */
  busy: boolean;
  start(sentence: number): void;
}

interface Props {
  item: FillInTheBlankItem;
  answer: ExerciseAnswers['FILL_IN_THE_BLANK'];
  submission: WorksheetSubmission | null;
  display: TextDisplay;
  suggestionIndex: readonly SuggestionEntry[];
  /** Null when no language model is configured: nothing to convert with, so no button. */
  conversion: Conversion | null;
  onAnswer(answer: ExerciseAnswers['FILL_IN_THE_BLANK']): void;
  onCheck(): void;
}

/** Sentences with a blank each, typed in Thai with the suggestion list's help. */
export function FillInTheBlankExercise({ item, answer, submission, display, suggestionIndex, conversion, onAnswer, onCheck }: Props) {
  const { t } = useStrings();
  const checked = submission !== null;
  return (
    <ol className={styles.sentences}>
      {item.sentences.map((sentence, index) => {
        const start = display.local(sentence.start);
        const end = display.local(sentence.end);
        const value = answer[index] ?? '';
        const converting = conversion?.sentence === index;
        return (
          <li key={index} className={styles.sentence}>
            <div className={styles.line}>
              {start && <span className={styles.text}>{start}</span>}
              <BlankField
                value={value}
                label={[start, '…', end].join(' ').trim()}
                disabled={checked}
                state={checked ? (submission.results[index] ? 'correct' : 'wrong') : 'open'}
                suggestionIndex={suggestionIndex}
                onChange={(text) => onAnswer(answer.map((old, at) => (at === index ? text : old)))}
                onSubmit={onCheck}
              />
              {conversion && (
                <button
                  type="button"
                  className={styles.convert}
                  title={t('testConvertRomanizedTextToThai')}
                  aria-label={t('testConvertRomanizedTextToThai')}
                  data-action="convert"
                  disabled={checked || value.trim() === '' || conversion.busy}
                  onClick={() => conversion.start(index)}
                >
                  {converting ? '...' : t('convertButton')}
                </button>
              )}
              {end && <span className={styles.text}>{end}</span>}
              {checked && <Icon name={submission.results[index] ? 'check' : 'close'} className={submission.results[index] ? styles.right : styles.wrong} />}
            </div>
            {checked && !submission.results[index] && <ExpectedAnswer answer={display.show(sentence.correctAnswer)} />}
          </li>
        );
      })}
    </ol>
  );
}
