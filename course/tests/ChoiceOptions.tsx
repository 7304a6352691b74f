import { ARROW_ITEM, moveFocusWithArrows, rovingTabIndex } from '../../base/ui/arrowFocus';
import styles from './ChoiceOptions.module.css';
import type { TestDisplay } from './testDisplay';

export const OPTION_LETTERS = ['A', 'B', 'C', 'D', 'E', 'F'] as const;

interface Props {
  label: string;
  options: readonly string[];
  chosen: string | undefined;
  display: TestDisplay;
  onChoose(option: string): void;
}

/** A question's options as one radio group: arrows move, Enter or Space picks, each lettered. */
export function ChoiceOptions({ label, options, chosen, display, onChoose }: Props) {
  const chosenIndex = chosen === undefined ? null : options.indexOf(chosen);
  return (
    <div role="radiogroup" aria-label={label} className={styles.options} onKeyDown={(event) => moveFocusWithArrows(event, 'vertical')}>
      {options.map((option, index) => (
        <button
          key={option}
          type="button"
          role="radio"
          aria-checked={option === chosen}
          tabIndex={rovingTabIndex(index, chosenIndex === -1 ? null : chosenIndex)}
          className={styles.option}
          data-option={index}
          onClick={() => onChoose(option)}
          {...ARROW_ITEM}
        >
          <span className={styles.letter} aria-hidden="true">
            {OPTION_LETTERS[index]}
          </span>
          <span className={display.thaiScript ? 'thai' : undefined}>{display.show(option)}</span>
        </button>
      ))}
    </div>
  );
}
