import { useId } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { ARROW_ITEM, moveFocusWithArrows, rovingTabIndex } from '../../base/ui/arrowFocus';
import { displayModeLabel, type ThaiDisplayMode } from './displayModes';
import styles from './DisplayModeSelector.module.css';

interface Props {
  /** What the choice applies to, e.g. "Worksheet display". */
  label: string;
  offered: readonly ThaiDisplayMode[];
  mode: ThaiDisplayMode;
  onChoose(mode: ThaiDisplayMode): void;
}

/** The modes as one row of choices, moved through with the arrow keys; nothing when there is no choice. */
export function DisplayModeSelector({ label, offered, mode, onChoose }: Props) {
  const { languageCode } = useStrings();
  const labelId = useId();
  if (offered.length < 2) return null;
  const active = offered.indexOf(mode);
  return (
    <div className={styles.selector}>
      <span id={labelId} className={styles.label}>
        {label}
      </span>
      <div role="radiogroup" aria-labelledby={labelId} className={styles.options} onKeyDown={(event) => moveFocusWithArrows(event, 'horizontal')}>
        {offered.map((option, index) => (
          <button
            key={option}
            type="button"
            role="radio"
            aria-checked={option === mode}
            tabIndex={rovingTabIndex(index, active)}
            className={styles.option}
            data-display-mode={option}
            onClick={() => onChoose(option)}
            {...ARROW_ITEM}
          >
            {displayModeLabel(option, languageCode)}
          </button>
        ))}
      </div>
    </div>
  );
}
