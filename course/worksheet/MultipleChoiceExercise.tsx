import { ARROW_ITEM, moveFocusWithArrows, rovingTabIndex } from '../../base/ui/arrowFocus';
import { Icon } from '../../base/ui/Icon';
import type { WorksheetSubmission } from '../../learner';
import type { MultipleChoiceItem } from '../lesson';
import type { ExerciseAnswers } from './answers';
import { ExpectedAnswer } from './ExpectedAnswer';
import styles from './MultipleChoiceExercise.module.css';
import type { TextDisplay } from './textDisplay';

interface Props {
  item: MultipleChoiceItem;
  answer: ExerciseAnswers['MULTIPLE_CHOICE'];
  submission: WorksheetSubmission | null;
  display: TextDisplay;
  onAnswer(answer: ExerciseAnswers['MULTIPLE_CHOICE']): void;
}

type OptionState = 'chosen' | 'correct' | 'wrong' | 'missed' | 'dimmed' | 'open';

function optionState(index: number, chosen: number | null, correctIndex: number, checked: boolean): OptionState {
  if (!checked) return index === chosen ? 'chosen' : 'open';
  if (index === chosen) return index === correctIndex ? 'correct' : 'wrong';
  return index === correctIndex ? 'missed' : 'dimmed';
}

const STATE_ICONS: Partial<Record<OptionState, string>> = { correct: 'check', wrong: 'close', missed: 'arrow_left_alt' };

/** Numbered questions, each a row of options moved through with the arrows and picked with Enter or Space. */
export function MultipleChoiceExercise({ item, answer, submission, display, onAnswer }: Props) {
  const checked = submission !== null;
  return (
    <ol className={styles.questions}>
      {item.questions.map((question, index) => {
        const chosen = answer[index] ?? null;
        const label = display.local(question.question);
        return (
          <li key={index} className={styles.question}>
            <p className={styles.text}>{label}</p>
            <div role="radiogroup" aria-label={label} className={styles.options} onKeyDown={(event) => moveFocusWithArrows(event)}>
              {question.options.map((option, optionIndex) => {
                const state = optionState(optionIndex, chosen, question.correctIndex, checked);
                const icon = STATE_ICONS[state];
                return (
                  <button
                    key={optionIndex}
                    type="button"
                    role="radio"
                    aria-checked={optionIndex === chosen}
                    tabIndex={rovingTabIndex(optionIndex, chosen)}
                    disabled={checked}
                    className={styles.option}
                    data-state={state}
                    onClick={() => onAnswer(answer.map((old, at) => (at === index ? optionIndex : old)))}
                    {...ARROW_ITEM}
                  >
                    <span className={styles.letter} aria-hidden="true">
                      {String.fromCharCode(65 + optionIndex)}
                    </span>
                    <span className={styles.optionText}>{display.local(option)}</span>
                    {icon && <Icon name={icon} className={styles.icon} />}
                  </button>
                );
              })}
            </div>
            {checked && !submission.results[index] && question.options[question.correctIndex] && (
              <ExpectedAnswer answer={display.local(question.options[question.correctIndex])} />
            )}
          </li>
        );
      })}
    </ol>
  );
}
