import { useStrings } from '../../base/i18n/strings';
import type { WordDraft } from '../personal';
import styles from './Dialogs.module.css';

interface Props {
  word: WordDraft;
  onChange: (word: WordDraft) => void;
  autoFocus?: boolean;
}

const FIELDS = [
  { field: 'thai', label: 'customVocabThai', thai: true },
  { field: 'phonetic', label: 'customVocabRomanization', thai: false },
  { field: 'translation', label: 'customVocabTranslation', thai: false },
] as const;

/** A word's Thai, romanization and translation, each its own field. */
export function WordFields({ word, onChange, autoFocus = false }: Props) {
  const { t } = useStrings();
  return (
    <div className={styles.fields}>
      {FIELDS.map(({ field, label, thai }) => (
        <label key={field} className={styles.label}>
          {t(label)}
          <input
            className={thai ? `thai ${styles.input} ${styles.thaiInput}` : styles.input}
            lang={thai ? 'th' : undefined}
            name={field}
            value={word[field]}
            placeholder={thai ? t('customVocabThaiPlaceholder') : undefined}
            autoFocus={autoFocus && thai}
            autoComplete="off"
            onChange={(event) => onChange({ ...word, [field]: event.target.value })}
          />
        </label>
      ))}
    </div>
  );
}
