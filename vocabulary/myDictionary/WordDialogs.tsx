import { useState, type FormEvent } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { DialogPanel } from '../../base/ui/DialogPanel';
import type { DictionaryRow } from './myDictionary';
import { PERSONAL_VOCABULARY, type WordDraft } from '../personal';
import styles from './Dialogs.module.css';
import { WordFields } from './WordFields';

const LOOK = { backdrop: styles.backdrop, panel: styles.panel, title: styles.title };

interface Props {
  row: DictionaryRow;
  onClose: () => void;
}

/** Runs a change of the row's saved words; the dialog stays open with a message when it fails. */
function useChange(onClose: () => void) {
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  async function change(work: () => Promise<unknown>) {
    setBusy(true);
    setFailed(false);
    try {
      await work();
      onClose();
    } catch (error) {
      console.warn('Failed to change a Cloud Dictionary word:', error);
      setFailed(true);
      setBusy(false);
    }
  }
  return { busy, failed, change };
}

/** Changes a saved word's Thai, romanization and translation (every save of it). */
export function EditWordDialog({ row, onClose }: Props) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const [word, setWord] = useState<WordDraft>({ thai: row.thai, phonetic: row.phonetic, translation: row.meaning });
  const { busy, failed, change } = useChange(onClose);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    void change(() => Promise.all(row.savedIds.map((id) => personal.updateWord(id, word))));
  };
  return (
    <DialogPanel title={t('customVocabEditTitle')} onClose={onClose} locked={busy} classes={LOOK}>
      <form className={styles.form} onSubmit={submit}>
        <WordFields word={word} onChange={setWord} autoFocus />
        {failed && <p className={styles.error}>{t('myDictionaryChangeFailed')}</p>}
        <div className={styles.buttons}>
          <button type="button" className={styles.secondary} disabled={busy} onClick={onClose}>
            {t('myDictionaryCancel')}
          </button>
          <button type="submit" className={styles.primary} disabled={busy || word.thai.trim() === ''}>
            {busy ? t('customVocabSaving') : t('customVocabSave')}
          </button>
        </div>
      </form>
    </DialogPanel>
  );
}

/** Removes the word from the Cloud Dictionary; a lesson that used it and its review progress stay. */
export function DeleteWordDialog({ row, onClose }: Props) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const { busy, failed, change } = useChange(onClose);
  return (
    <DialogPanel title={t('myDictionaryDelete')} onClose={onClose} locked={busy} classes={LOOK}>
      <p className={styles.text}>{t('myDictionaryDeleteConfirm', { word: row.thai })}</p>
      {failed && <p className={styles.error}>{t('myDictionaryChangeFailed')}</p>}
      <div className={styles.buttons}>
        <button type="button" className={styles.secondary} disabled={busy} onClick={onClose} autoFocus>
          {t('myDictionaryCancel')}
        </button>
        <button type="button" className={styles.danger} disabled={busy} onClick={() => void change(() => Promise.all(row.savedIds.map((id) => personal.deleteWord(id))))}>
          {t('myDictionaryDelete')}
        </button>
      </div>
    </DialogPanel>
  );
}
