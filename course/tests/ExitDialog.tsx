import { useStrings } from '../../base/i18n/strings';
import { DialogPanel } from '../../base/ui/DialogPanel';
import styles from './ProctoredTest.module.css';

/** Asked when the learner goes back during a test: leaving ends it without a result. */
export function ExitDialog({ onStay, onLeave }: { onStay(): void; onLeave(): void }) {
  const { t } = useStrings();
  return (
    <DialogPanel title={t('testExitWarningTitle')} onClose={onStay} classes={{ backdrop: styles.dialogBackdrop, panel: styles.dialog, title: styles.dialogTitle }}>
      <p className={styles.dialogText}>{t('testExitWarningMessage')}</p>
      <div className={styles.actions}>
        <button type="button" className={styles.secondaryButton} onClick={onStay} autoFocus data-action="stay">
          {t('testExitWarningStay')}
        </button>
        <button type="button" className={styles.dangerButton} onClick={onLeave} data-action="leave">
          {t('testExitWarningLeave')}
        </button>
      </div>
    </DialogPanel>
  );
}
