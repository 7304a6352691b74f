import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { SESSION } from '../../learner';
import styles from './Frame.module.css';
import { StatusScreen } from './StatusScreen';

/** Sign-in could not start: try again, or go back to the landing page. */
export function ConnectionErrorScreen() {
  const { t } = useStrings();
  const session = useService(SESSION);
  const navigate = useNavigate();
  return (
    <StatusScreen screen="connection-error" heading={t('authinitializationerrorConnectionError')} message={t('authinitializationerrorWeCouldnTLoadSignInPlease')}>
      <button type="button" className={styles.primary} onClick={() => void session.retryAuthInitialization()}>
        {t('tryAgain')}
      </button>
      <button type="button" className={styles.secondary} onClick={() => navigate(PATHS.welcome)}>
        {t('authBackToLanding')}
      </button>
    </StatusScreen>
  );
}

/** The profile could not load and no copy is on this device. */
export function ProfileErrorScreen() {
  const { t } = useStrings();
  const session = useService(SESSION);
  const [connecting, setConnecting] = useState(false);
  const retry = async () => {
    setConnecting(true);
    try {
      await session.reloadProfile();
    } catch {
      // The session keeps the error; this screen stays until a load succeeds.
    } finally {
      setConnecting(false);
    }
  };
  return (
    <StatusScreen screen="profile-error" heading={t('authinitializationerrorConnectionError')} message={t('profileloaderrorWeCouldnTLoadYourProfilePlease')}>
      <button type="button" className={styles.primary} disabled={connecting} onClick={() => void retry()}>
        {connecting ? t('profileloaderrorConnecting') : t('tryAgain')}
      </button>
    </StatusScreen>
  );
}
