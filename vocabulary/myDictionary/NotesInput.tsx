import { useState, type FormEvent } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { PERSONAL_VOCABULARY, type WordDraft } from '../personal';
import styles from './Dialogs.module.css';

interface Props {
  onWords: (words: WordDraft[]) => void;
  onBusy: (busy: boolean) => void;
}

/** Free notes the model reads into words; a failure keeps the notes for another try. */
export function NotesInput({ onWords, onBusy }: Props) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const [notes, setNotes] = useState('');
  const [processing, setProcessing] = useState(false);
  const [failed, setFailed] = useState(false);

  async function submit(event?: FormEvent) {
    event?.preventDefault();
    if (notes.trim() === '' || processing) return;
    setProcessing(true);
    onBusy(true);
    setFailed(false);
    try {
      const words = await personal.readNotes(notes);
      if (words.length === 0) throw new Error('The notes held no Thai word.');
      onWords(words);
    } catch (error) {
      console.warn('Failed to read the Cloud Dictionary notes:', error);
      setFailed(true);
    } finally {
      setProcessing(false);
      onBusy(false);
    }
  }

  return (
    <form className={styles.form} onSubmit={(event) => void submit(event)}>
      <label className={styles.label}>
        {t('customVocabWordsOrPhrases')}
        <textarea
          className={styles.textArea}
          rows={5}
          value={notes}
          placeholder={t('customVocabNotesPlaceholder')}
          autoFocus
          disabled={processing}
          aria-keyshortcuts="Control+Enter"
          onChange={(event) => setNotes(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) void submit();
          }}
        />
      </label>
      {failed && <p className={styles.error}>{t('customVocabProcessingFailed')}</p>}
      <div className={styles.buttons}>
        <button type="submit" className={styles.primary} disabled={processing || notes.trim() === ''}>
          {processing ? t('customVocabProcessing') : t('continue')}
        </button>
      </div>
    </form>
  );
}
