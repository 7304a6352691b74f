import { useEffect, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { localizedText, type Lesson } from '../lesson';
import styles from './ExportDialog.module.css';

const COPIED_MS = 2000;

/** One line per word: the Thai, a tab, the translation. */
export function exportText(lesson: Lesson, locale: string): string {
  return lesson.vocabulary.map((item) => `${item.thai}\t${localizedText(item.translations, locale)}`).join('\n');
}

export function ExportDialog({ lesson, onClose }: { lesson: Lesson; onClose: () => void }) {
  const { t, languageCode } = useStrings();
  const [copied, setCopied] = useState(false);
  const text = exportText(lesson, languageCode);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  return (
    <DialogPanel title={t('exportFlashcardsTitle')} onClose={onClose} classes={{ backdrop: styles.backdrop, panel: styles.panel, title: styles.title }}>
      <p className={styles.description}>{t('exportFlashcardsDescription')}</p>
      <textarea className={styles.text} readOnly value={text} rows={Math.min(12, lesson.vocabulary.length + 1)} lang="th" data-export />
      <button
        type="button"
        className={styles.copy}
        onClick={() =>
          navigator.clipboard.writeText(text).then(
            () => setCopied(true),
            (error) => console.warn('Failed to copy flashcards:', error),
          )
        }
        data-action="copy-export"
      >
        {t(copied ? 'exportFlashcardsCopied' : 'exportFlashcardsCopy')}
      </button>
    </DialogPanel>
  );
}
