import { useCallback, useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useLanguage, useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { offerDownload } from '../../base/ui/offerDownload';
import { dictionaryCsv, dictionaryJson, dictionaryText, type ExportFile } from './dictionaryExports';
import type { DictionaryRow } from './myDictionary';
import { MASTERY_LABEL_KEYS } from './MasteryTiles';
import styles from './ExportMenu.module.css';

type ExportKind = 'csv' | 'json' | 'pdf' | 'text';
const EXPORTS: ReadonlyArray<{ kind: ExportKind; label: string; icon: string }> = [
  { kind: 'csv', label: 'myDictionaryExportCsv', icon: 'table_view' },
  { kind: 'json', label: 'myDictionaryExportJson', icon: 'data_object' },
  { kind: 'pdf', label: 'myDictionaryExportPdf', icon: 'print' },
  { kind: 'text', label: 'myDictionaryExportText', icon: 'description' },
];

/** The page printed in place of the screen: the host opens no other windows to print from. */
function PrintSheet({ rows, onDone }: { rows: readonly DictionaryRow[]; onDone: () => void }) {
  const { t, translatePlural } = useStrings();
  const { selectedLanguage } = useLanguage();
  useEffect(() => {
    window.addEventListener('afterprint', onDone, { once: true });
    window.print();
    return () => window.removeEventListener('afterprint', onDone);
  }, [onDone]);
  const date = new Intl.DateTimeFormat(selectedLanguage.intlLocale, { dateStyle: 'long' }).format(new Date());
  return createPortal(
    <section className={styles.printSheet} data-print-sheet>
      <h1>{t('myDictionary')}</h1>
      <p>{t('myDictionaryPrintSummary', { words: translatePlural('wordsLabel', rows.length), date })}</p>
      <table>
        <thead>
          <tr>
            <th>{t('myDictionaryColumnThai')}</th>
            <th>{t('myDictionaryColumnPhonetic')}</th>
            <th>{t('myDictionaryColumnMeaning')}</th>
            <th>{t('myDictionaryColumnMastery')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.thai} data-mastery={row.mastery}>
              <td lang="th" className="thai">
                {row.thai || '-'}
              </td>
              <td>{row.phonetic || '-'}</td>
              <td>{row.meaning || '-'}</td>
              <td>{t(MASTERY_LABEL_KEYS[row.mastery])}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>,
    document.body,
  );
}

/** Export of the rows as shown: a spreadsheet, data, Thai words, or a printed page (to paper or PDF). */
export function ExportMenu({ rows }: { rows: readonly DictionaryRow[] }) {
  const { t } = useStrings();
  const [open, setOpen] = useState(false);
  const [printing, setPrinting] = useState(false);
  const menu = useRef<HTMLDivElement>(null);
  const donePrinting = useCallback(() => setPrinting(false), []);

  useEffect(() => {
    if (!open) return;
    menu.current?.querySelector('button')?.focus();
    const onPointer = (event: PointerEvent) => {
      if (!menu.current?.parentElement?.contains(event.target as Node)) setOpen(false);
    };
    window.addEventListener('pointerdown', onPointer);
    return () => window.removeEventListener('pointerdown', onPointer);
  }, [open]);

  function csv(): ExportFile {
    return dictionaryCsv(rows, {
      headers: [
        t('myDictionaryColumnThai'),
        t('myDictionaryColumnPhonetic'),
        t('myDictionaryColumnMeaning'),
        t('myDictionaryColumnMastery'),
        t('myDictionaryColumnSource'),
        t('myDictionaryColumnStreak'),
      ],
      mastery: { mastered: t(MASTERY_LABEL_KEYS.mastered), familiar: t(MASTERY_LABEL_KEYS.familiar), learning: t(MASTERY_LABEL_KEYS.learning) },
    });
  }

  function run(kind: ExportKind) {
    setOpen(false);
    if (kind === 'pdf') {
      setPrinting(true);
      return;
    }
    const file = kind === 'csv' ? csv() : kind === 'json' ? dictionaryJson(rows) : dictionaryText(rows);
    offerDownload(file.name, file.contents);
  }

  return (
    <div className={styles.exportMenu}>
      <button type="button" className={styles.secondary} aria-haspopup="menu" aria-expanded={open} disabled={rows.length === 0} onClick={() => setOpen(!open)}>
        <Icon name="download" />
        {t('myDictionaryExport')}
      </button>
      {open && (
        <div
          ref={menu}
          role="menu"
          className={styles.menu}
          onKeyDown={(event) => {
            const items = [...(menu.current?.querySelectorAll('button') ?? [])];
            const at = items.indexOf(document.activeElement as HTMLButtonElement);
            if (event.key === 'Escape') setOpen(false);
            else if (event.key === 'ArrowDown') items[(at + 1) % items.length]?.focus();
            else if (event.key === 'ArrowUp') items[(at - 1 + items.length) % items.length]?.focus();
            else return;
            event.preventDefault();
          }}
        >
          {EXPORTS.map(({ kind, label, icon }) => (
            <button key={kind} type="button" role="menuitem" data-export={kind} onClick={() => run(kind)}>
              <Icon name={icon} />
              {t(label)}
            </button>
          ))}
        </div>
      )}
      {printing && <PrintSheet rows={rows} onDone={donePrinting} />}
    </div>
  );
}
