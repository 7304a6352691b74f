import { useLocation, useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import styles from './Frame.module.css';
import { FrameBar } from './FrameBar';

/** What a route whose screen comes later shows: one plain sentence and a way home. */
export default function NotReadyScreen() {
  const { t } = useStrings();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  return (
    <main className={styles.page} data-screen="not-ready">
      <FrameBar />
      <div className={styles.center}>
        <div className={styles.panel}>
          <p className={styles.message}>{t('notReadyMessage')}</p>
          {pathname !== PATHS.home && (
            <div className={styles.actions}>
              <button type="button" className={styles.primary} onClick={() => navigate(PATHS.home)}>
                {t('goHome')}
              </button>
            </div>
          )}
        </div>
      </div>
    </main>
  );
}
