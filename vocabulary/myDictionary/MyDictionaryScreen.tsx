import { useEffect, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS, type ScreenProps } from '../../base/routes/paths';
import { Icon } from '../../base/ui/Icon';
import { filterRows, masteryCounts, ROW_ORDERS, sortRows, type DictionaryRow, type Mastery, type RowOrder } from './myDictionary';
import { AddWordsDialog } from './AddWordsDialog';
import { DeleteWordDialog, EditWordDialog } from './WordDialogs';
import { DictionaryList } from './DictionaryList';
import { ExportMenu } from './ExportMenu';
import { LessonStatus } from './LessonStatus';
import { MASTERY_LABEL_KEYS, MasteryLegend, MasteryTiles } from './MasteryTiles';
import styles from './MyDictionary.module.css';
import { useDictionaryRows } from './useDictionaryRows';

const ORDER_LABEL_KEYS: Record<RowOrder, string> = { mastery: 'myDictionarySortMastery', alphabet: 'myDictionarySortAlphabet', lesson: 'myDictionarySortLesson' };

const isTyping = (target: EventTarget | null) => target instanceof HTMLElement && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));

/** My Dictionary: every word met, how well it is known, and the learner's own words to add, change and export. */
export default function MyDictionaryScreen(_: ScreenProps<typeof PATHS.vocabulary>) {
  const { t, translatePlural } = useStrings();
  const navigate = useNavigate();
  const { rows, loading, failed, retry } = useDictionaryRows();
  const [mastery, setMastery] = useState<Mastery | null>(null);
  const [query, setQuery] = useState('');
  const [order, setOrder] = useState<RowOrder>('mastery');
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<DictionaryRow | null>(null);
  const [deleting, setDeleting] = useState<DictionaryRow | null>(null);
  const search = useRef<HTMLInputElement>(null);
  const shown = useMemo(() => sortRows(filterRows(rows, mastery, query), order), [rows, mastery, query, order]);
  const counts = useMemo(() => masteryCounts(rows), [rows]);
  const dialogOpen = adding || editing !== null || deleting !== null;

  // "/" searches and "N" adds words, as long as nothing else takes the keys.
  useEffect(() => {
    if (dialogOpen) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.ctrlKey || event.metaKey || event.altKey || isTyping(event.target)) return;
      if (event.key === '/') {
        event.preventDefault();
        search.current?.focus();
      } else if (event.key === 'n' || event.key === 'N') {
        event.preventDefault();
        setAdding(true);
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [dialogOpen]);

  return (
    <main className={styles.page} data-screen="my-dictionary">
      <header className={styles.top}>
        <button type="button" className={styles.back} aria-label={t('goHome')} onClick={() => navigate(PATHS.home)}>
          <Icon name="arrow_back" />
        </button>
        <div className={styles.heading}>
          <h1 className={styles.title}>{t('myDictionary')}</h1>
          <p className={styles.subtitle}>{t('myDictionaryWordsEncountered', { words: translatePlural('wordsLabel', rows.length) })}</p>
        </div>
        <div className={styles.actions}>
          <ExportMenu rows={shown} />
          <button type="button" className={styles.primary} aria-keyshortcuts="N" onClick={() => setAdding(true)}>
            <Icon name="add" />
            {t('addCustomWord')}
          </button>
        </div>
      </header>

      <div className={styles.body}>
        <LessonStatus />
        <MasteryTiles counts={counts} selected={mastery} onSelect={setMastery} />
        <div className={styles.toolbar}>
          <label className={styles.search}>
            <span className={styles.visuallyHidden}>{t('myDictionarySearchLabel')}</span>
            <Icon name="search" />
            <input
              ref={search}
              type="search"
              value={query}
              placeholder={t('myDictionarySearchPlaceholder')}
              aria-keyshortcuts="/"
              onChange={(event) => setQuery(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === 'Escape') setQuery('');
              }}
            />
          </label>
          <div className={styles.sort} role="group" aria-label={t('myDictionarySortLabel')}>
            {ROW_ORDERS.map((choice) => (
              <button key={choice} type="button" aria-pressed={order === choice} onClick={() => setOrder(choice)}>
                {t(ORDER_LABEL_KEYS[choice])}
              </button>
            ))}
          </div>
        </div>
        {mastery && (
          <p className={styles.filterChip}>
            {t('myDictionaryFiltering')} <strong>{t(MASTERY_LABEL_KEYS[mastery])}</strong>
            <button type="button" aria-label={t('myDictionaryClearFilter')} onClick={() => setMastery(null)}>
              <Icon name="close" />
            </button>
          </p>
        )}
        <DictionaryList rows={shown} total={rows.length} loading={loading} failed={failed} onRetry={retry} onEdit={setEditing} onDelete={setDeleting} />
        <MasteryLegend />
        <p className={styles.hint}>{t('myDictionaryShortcuts')}</p>
      </div>

      {adding && <AddWordsDialog onClose={() => setAdding(false)} />}
      {editing && <EditWordDialog row={editing} onClose={() => setEditing(null)} />}
      {deleting && <DeleteWordDialog row={deleting} onClose={() => setDeleting(null)} />}
    </main>
  );
}
