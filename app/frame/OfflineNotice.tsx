import { Icon } from '../../base/ui/Icon';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SHELL } from '../../base/shell/shellState';
import styles from './OfflineNotice.module.css';

/** Shown when a screen asked for the network while offline; closes on dismiss or when the device is back online. */
export function OfflineNotice() {
  const { t } = useStrings();
  const shell = useService(SHELL);
  if (!useStore(shell).offlineNoticeOpen) return null;
  return (
    <section className={styles.notice} role="alertdialog" aria-labelledby="offline-notice-title" data-overlay="offline-notice">
      <h2 id="offline-notice-title" className={styles.title}>
        <Icon name="wifi_off" />
        {t('offlineIndicatorTitle')}
      </h2>
      <p className={styles.message}>{t('offlineIndicatorMessage')}</p>
      <button type="button" className={styles.dismiss} onClick={shell.dismissOfflineNotice}>
        {t('offlineIndicatorDismiss')}
      </button>
    </section>
  );
}
