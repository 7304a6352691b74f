import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { DialogPanel } from '../../base/ui/DialogPanel';
import type { FlashcardOptionsStore } from './flashcardOptions';
import type { FlashcardSession } from './flashcardSession';
import styles from './OptionsDialog.module.css';

/** The flashcard options; each is saved as it changes. */
export function OptionsDialog({ options, session, onClose }: { options: FlashcardOptionsStore; session: FlashcardSession; onClose: () => void }) {
  const { t } = useStrings();
  const current = useStore(options);
  const toggle = (label: string, checked: boolean, onChange: (checked: boolean) => void, name: string, description?: string) => (
    <label className={styles.toggle}>
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} data-option={name} />
      <span>
        {label}
        {description && <small>{description}</small>}
      </span>
    </label>
  );
  return (
    <DialogPanel title={t('flashcardsShowOptions')} onClose={onClose} classes={{ backdrop: styles.backdrop, panel: styles.panel, title: styles.title }}>
      <div className={styles.options}>
        {toggle(t('flashcardsShowRomanization'), current.showRomanization, (on) => options.set('showRomanization', on), 'showRomanization')}
        {current.showRomanization && (
          <fieldset className={styles.side}>
            <legend>{t('flashcardsRomanizationSide')}</legend>
            {(['front', 'back'] as const).map((side) => (
              <label key={side}>
                <input type="radio" name="romanization-side" checked={current.romanizationSide === side} onChange={() => options.set('romanizationSide', side)} />
                {t(side === 'front' ? 'flashcardsFront' : 'flashcardsBack')}
              </label>
            ))}
          </fieldset>
        )}
        {toggle(t('autoPlayAudio'), current.autoPlayAudio, (on) => options.set('autoPlayAudio', on), 'autoPlayAudio')}
        {toggle(t('flashcardsWriteMode'), current.writeMode, session.setWriteMode, 'writeMode', t('flashcardsWriteModeDescription'))}
        {toggle(t('flashcardsShowShortcuts'), current.showShortcuts, (on) => options.set('showShortcuts', on), 'showShortcuts')}
      </div>
    </DialogPanel>
  );
}
