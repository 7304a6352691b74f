import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { MASTERY_LEVELS, type Mastery } from './myDictionary';
import styles from './MasteryTiles.module.css';

export const MASTERY_LABEL_KEYS: Record<Mastery, string> = { mastered: 'myDictionaryMastered', familiar: 'myDictionaryFamiliar', learning: 'myDictionaryLearning' };
export const MASTERY_ICONS: Record<Mastery, string> = { mastered: 'workspace_premium', familiar: 'trending_up', learning: 'school' };
const LEGEND_KEYS: Record<Mastery, string> = { mastered: 'myDictionaryLegendMastered', familiar: 'myDictionaryLegendFamiliar', learning: 'myDictionaryLegendLearning' };

interface Props {
  counts: Record<Mastery, number>;
  selected: Mastery | null;
  /** Pressing the selected tile again clears the filter. */
  onSelect: (mastery: Mastery | null) => void;
}

/** The count of each mastery level; a tile filters the list to its level. */
export function MasteryTiles({ counts, selected, onSelect }: Props) {
  const { t } = useStrings();
  return (
    <div className={styles.tiles}>
      {MASTERY_LEVELS.map((level) => (
        <button key={level} type="button" className={styles.tile} data-mastery={level} aria-pressed={selected === level} onClick={() => onSelect(selected === level ? null : level)}>
          <Icon name={MASTERY_ICONS[level]} className={styles.tileIcon} />
          <span className={styles.tileCount}>{counts[level]}</span>
          <span className={styles.tileLabel}>{t(MASTERY_LABEL_KEYS[level])}</span>
        </button>
      ))}
    </div>
  );
}

export function MasteryLegend() {
  const { t } = useStrings();
  return (
    <section className={styles.legend}>
      <h2 className={styles.legendTitle}>{t('myDictionaryMasteryLevels')}</h2>
      <ul>
        {MASTERY_LEVELS.map((level) => (
          <li key={level} data-mastery={level}>
            <Icon name={MASTERY_ICONS[level]} />
            {t(LEGEND_KEYS[level])}
          </li>
        ))}
      </ul>
    </section>
  );
}
