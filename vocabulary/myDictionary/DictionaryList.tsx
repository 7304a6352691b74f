import type { ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { dictionaryStrings } from '../dictionary';
import { STREAK_LEVELS } from '../review';
import type { DictionaryRow } from './myDictionary';
import { MASTERY_ICONS, MASTERY_LABEL_KEYS } from './MasteryTiles';
import styles from './DictionaryList.module.css';

interface Props {
  /** The rows to show, filtered and sorted. */
  rows: readonly DictionaryRow[];
  /** All rows, to tell an empty dictionary from a search without matches. */
  total: number;
  loading: boolean;
  failed: boolean;
  onRetry: () => void;
  onEdit: (row: DictionaryRow) => void;
  onDelete: (row: DictionaryRow) => void;
}

function Notice({ title, message, children }: { title: string; message?: string; children?: ReactNode }) {
  return (
    <div className={styles.notice} role="status">
      <p className={styles.noticeTitle}>{title}</p>
      {message && <p className={styles.noticeMessage}>{message}</p>}
      {children}
    </div>
  );
}

/** The words, or what stands in their place: loading, a failure to retry, nothing yet, no match. */
export function DictionaryList({ rows, total, loading, failed, onRetry, onEdit, onDelete }: Props) {
  const { t, languageCode } = useStrings();
  if (failed) {
    return (
      <Notice title={dictionaryStrings(languageCode).unavailable}>
        <button type="button" className={styles.secondary} onClick={onRetry}>
          {t('tryAgain')}
        </button>
      </Notice>
    );
  }
  if (loading) return <Notice title={t('loading')} />;
  if (total === 0) return <Notice title={t('myDictionaryEmptyTitle')} message={t('myDictionaryEmptyMessage')} />;
  if (rows.length === 0) return <Notice title={t('myDictionaryNoMatchTitle')} message={t('myDictionaryNoMatchMessage')} />;
  return (
    <ul className={styles.list}>
      {rows.map((row) => (
        <li key={row.thai} className={styles.row} data-mastery={row.mastery} data-word={row.thai}>
          <span className={styles.rowIcon} title={t(MASTERY_LABEL_KEYS[row.mastery])}>
            <Icon name={MASTERY_ICONS[row.mastery]} />
          </span>
          <span className={styles.word}>
            <span lang="th" className={`thai ${styles.thai}`}>
              {row.thai}
            </span>
            <span className={styles.phonetic}>{row.phonetic}</span>
          </span>
          <span className={styles.meaning}>{row.meaning}</span>
          <span className={styles.source}>
            {row.source}
            {row.streak > 0 && (
              <span className={styles.stars} aria-label={t('myDictionaryStreak', { count: row.streak })}>
                {row.streak >= STREAK_LEVELS.MASTERED ? '★★★' : '★★'}
              </span>
            )}
          </span>
          <span className={styles.rowActions}>
            {row.savedIds.length > 0 && (
              <>
                <button type="button" aria-label={t('myDictionaryEditWord', { word: row.thai })} onClick={() => onEdit(row)}>
                  <Icon name="edit" />
                </button>
                <button type="button" aria-label={t('myDictionaryDeleteWord', { word: row.thai })} onClick={() => onDelete(row)}>
                  <Icon name="delete" />
                </button>
              </>
            )}
          </span>
        </li>
      ))}
    </ul>
  );
}
