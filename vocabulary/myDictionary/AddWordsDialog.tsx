import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { Icon } from '../../base/ui/Icon';
import { PERSONAL_VOCABULARY, type WordDraft } from '../personal';
import { AboutPanel } from './AboutPanel';
import styles from './Dialogs.module.css';
import { NotesInput } from './NotesInput';
import { PhotoInput } from './PhotoInput';
import { WordFields } from './WordFields';
import { WordForm } from './WordForm';

const LOOK = { backdrop: styles.backdrop, panel: `${styles.panel} ${styles.wide}`, title: styles.title };

type View = 'input' | 'review' | 'about';
const TABS = ['type', 'photo'] as const;
type Tab = (typeof TABS)[number];

/**
 * The add-word dialog: words typed (looked up in the Orvana Dictionary, or read from free notes by
 * the model) or read from a photo, reviewed and changed as needed, then saved with their points.
 */
export function AddWordsDialog({ onClose }: { onClose: () => void }) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const withModel = personal.canReadWithModel();
  const [view, setView] = useState<View>('input');
  const [tab, setTab] = useState<Tab>('type');
  const [drafts, setDrafts] = useState<WordDraft[]>([]);
  const [busy, setBusy] = useState(false);
  const [saveFailed, setSaveFailed] = useState(false);

  const review = (words: readonly WordDraft[]) => {
    setDrafts((current) => [...current, ...words]);
    setSaveFailed(false);
    setView('review');
  };

  async function save() {
    setBusy(true);
    setSaveFailed(false);
    try {
      await personal.saveWords(drafts);
      onClose();
    } catch (error) {
      console.warn('Failed to save Cloud Dictionary words:', error);
      setSaveFailed(true);
      setBusy(false);
    }
  }

  const savable = drafts.some((draft) => draft.thai.trim() !== '');

  return (
    <DialogPanel title={t('customVocabTitle')} onClose={onClose} locked={busy} classes={LOOK}>
      {view === 'about' && <AboutPanel onBack={() => setView('input')} />}

      {view === 'input' && (
        <div className={styles.body} data-view="input">
          {withModel ? (
            <div
              className={styles.tabs}
              role="tablist"
              onKeyDown={(event) => {
                // The arrow keys move between the two tabs, as in any tab strip.
                if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
                const next = tab === 'type' ? 'photo' : 'type';
                setTab(next);
                event.currentTarget.querySelector<HTMLButtonElement>(`[data-tab="${next}"]`)?.focus();
              }}
            >
              {TABS.map((choice) => (
                <button key={choice} type="button" role="tab" data-tab={choice} aria-selected={tab === choice} tabIndex={tab === choice ? 0 : -1} disabled={busy} onClick={() => setTab(choice)}>
                  <Icon name={choice === 'type' ? 'edit_note' : 'photo_camera'} />
                  {t(choice === 'type' ? 'customVocabTabType' : 'customVocabTabPhoto')}
                </button>
              ))}
            </div>
          ) : (
            <p className={styles.note}>{t('customVocabNeedsModel')}</p>
          )}
          {tab === 'photo' ? <PhotoInput onWords={review} onBusy={setBusy} /> : withModel ? <NotesInput onWords={review} onBusy={setBusy} /> : <WordForm onWord={(word) => review([word])} />}
          <button type="button" className={styles.link} disabled={busy} onClick={() => setView('about')}>
            <Icon name="help" />
            {t('customVocabHowItWorks')}
          </button>
        </div>
      )}

      {view === 'review' && (
        <div className={styles.body} data-view="review">
          <h3 className={styles.subtitle}>{t('customVocabReviewBeforeSaving')}</h3>
          <ul className={styles.reviewList}>
            {drafts.map((draft, index) => (
              <li key={index}>
                <WordFields word={draft} onChange={(word) => setDrafts(drafts.map((other, at) => (at === index ? word : other)))} />
                <button
                  type="button"
                  className={styles.remove}
                  aria-label={t('customVocabRemoveWord', { word: draft.thai })}
                  disabled={busy}
                  onClick={() => setDrafts(drafts.filter((_, at) => at !== index))}
                >
                  <Icon name="delete" />
                </button>
              </li>
            ))}
          </ul>
          {saveFailed && <p className={styles.error}>{t('customVocabSaveFailed')}</p>}
          <div className={styles.buttons}>
            <button type="button" className={styles.secondary} disabled={busy} onClick={() => setView('input')}>
              <Icon name="add" />
              {t('customVocabAddAnother')}
            </button>
            <button type="button" className={styles.primary} disabled={busy || !savable} onClick={() => void save()}>
              {busy ? t('customVocabSaving') : t('customVocabSave')}
            </button>
          </div>
        </div>
      )}
    </DialogPanel>
  );
}
