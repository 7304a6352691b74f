import styles from './Onboarding.module.css';

export interface Choice<T extends string> {
  value: T;
  title: string;
  subtitle?: string;
}

/** One choice of several, as a radio group of full-width rows. */
export function ChoiceList<T extends string>({
  label,
  choices,
  selected,
  onSelect,
}: {
  label: string;
  choices: readonly Choice<T>[];
  selected: T | undefined;
  onSelect: (value: T) => void;
}) {
  return (
    <div className={styles.options} role="radiogroup" aria-label={label}>
      {choices.map((choice) => (
        <button
          key={choice.value}
          type="button"
          role="radio"
          aria-checked={choice.value === selected}
          className={styles.option}
          data-choice={choice.value}
          onClick={() => onSelect(choice.value)}
        >
          <span className={styles.optionText}>
            <span className={styles.optionTitle}>{choice.title}</span>
            {choice.subtitle && <span className={styles.optionSubtitle}>{choice.subtitle}</span>}
          </span>
          <span className={styles.optionMark} aria-hidden="true" />
        </button>
      ))}
    </div>
  );
}
