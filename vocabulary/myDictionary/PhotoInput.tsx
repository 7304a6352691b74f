import { useEffect, useRef, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { Icon } from '../../base/ui/Icon';
import { PERSONAL_VOCABULARY, type PhotoReading, type WordDraft } from '../personal';
import styles from './Dialogs.module.css';

interface Props {
  onWords: (words: WordDraft[]) => void;
  onBusy: (busy: boolean) => void;
}

type Phase = { kind: 'pick' } | { kind: 'reading'; progress: number } | { kind: 'read'; reading: PhotoReading };

const TICK_MS = 200;
const REST_MS = 300;

/** The bar creeps on while the model reads: quickly at first, slower later, never past 90 %. */
const creep = (progress: number) => Math.min(90, progress + (progress < 30 ? 8 : progress < 60 ? 4 : 2));

function base64Of(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result).split(',')[1] ?? '');
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

/** A photo dropped or chosen, read by the model; the learner picks which of its words to add. */
export function PhotoInput({ onWords, onBusy }: Props) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const [phase, setPhase] = useState<Phase>({ kind: 'pick' });
  const [selected, setSelected] = useState<ReadonlySet<number>>(new Set());
  const chooser = useRef<HTMLInputElement>(null);
  // A newer photo, or closing the dialog, makes an older reading's answer arrive for nobody.
  const run = useRef(0);
  useEffect(
    () => () => {
      run.current += 1;
    },
    [],
  );

  async function read(file: File | undefined) {
    if (!file || !file.type.startsWith('image/')) return;
    const current = ++run.current;
    const alive = () => current === run.current;
    setPhase({ kind: 'reading', progress: 0 });
    onBusy(true);
    const timer = setInterval(() => setPhase((now) => (now.kind === 'reading' ? { kind: 'reading', progress: creep(now.progress) } : now)), TICK_MS);
    let reading: PhotoReading;
    try {
      reading = await personal.readPhoto(await base64Of(file), file.type);
    } catch (error) {
      console.warn('Image extraction failed:', error);
      reading = { success: false, errorCode: 'processing-failed' };
    } finally {
      clearInterval(timer);
    }
    if (!alive()) return;
    setPhase({ kind: 'reading', progress: 100 });
    await new Promise((resolve) => setTimeout(resolve, REST_MS));
    if (!alive()) return;
    onBusy(false);
    setSelected(new Set());
    setPhase({ kind: 'read', reading });
  }

  const again = () => setPhase({ kind: 'pick' });

  if (phase.kind === 'reading') {
    return (
      <div className={styles.photoStatus} role="status">
        <p>{t('customVocabAnalyzingImage')}</p>
        <div className={styles.progress} role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={phase.progress}>
          <span style={{ width: `${phase.progress}%` }} />
        </div>
      </div>
    );
  }

  if (phase.kind === 'read') {
    const { reading } = phase;
    if (!reading.success) {
      return (
        <div className={styles.form}>
          <div className={styles.failurePanel} role="alert">
            <strong>{t('customVocabNoThaiFound')}</strong>
            <span>{t(reading.errorCode === 'processing-failed' ? 'customVocabFailedToProcessImage' : 'customVocabNoThaiFound')}</span>
          </div>
          <div className={styles.buttons}>
            <button type="button" className={styles.secondary} onClick={again}>
              {t('customVocabTryAnotherPhoto')}
            </button>
          </div>
        </div>
      );
    }
    const toggle = (index: number) => {
      const next = new Set(selected);
      if (!next.delete(index)) next.add(index);
      setSelected(next);
    };
    return (
      <div className={styles.form}>
        <h3 className={styles.subtitle}>{t('customVocabSelectWordsToAdd')}</h3>
        <ul className={styles.choices}>
          {reading.words.map((word, index) => (
            <li key={index}>
              <button type="button" aria-pressed={selected.has(index)} onClick={() => toggle(index)}>
                <Icon name={selected.has(index) ? 'check_box' : 'check_box_outline_blank'} />
                <span lang="th" className="thai">
                  {word.thai}
                </span>
                <span className={styles.muted}>{word.phonetic}</span>
                <span>{word.translation}</span>
              </button>
            </li>
          ))}
        </ul>
        <div className={styles.buttons}>
          <button type="button" className={styles.secondary} onClick={again}>
            {t('customVocabTryAnotherPhoto')}
          </button>
          <button type="button" className={styles.primary} disabled={selected.size === 0} onClick={() => onWords(reading.words.filter((_, index) => selected.has(index)))}>
            {t('customVocabAddSelected', { count: selected.size })}
          </button>
        </div>
      </div>
    );
  }

  return (
    <>
      <div
      className={styles.dropZone}
      role="button"
      tabIndex={0}
      onClick={() => chooser.current?.click()}
      onKeyDown={(event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          chooser.current?.click();
        }
      }}
      onDragOver={(event) => event.preventDefault()}
      onDrop={(event) => {
        event.preventDefault();
        void read(event.dataTransfer.files[0]);
      }}
    >
      <Icon name="add_photo_alternate" />
      <span>{t('customVocabDragImageHere')}</span>
      <span className={styles.muted}>{t('customVocabOr')}</span>
      <span className={styles.secondary}>{t('customVocabChooseFromLibrary')}</span>
      </div>
      <input ref={chooser} type="file" accept="image/*" hidden onChange={(event) => void read(event.target.files?.[0])} />
    </>
  );
}
