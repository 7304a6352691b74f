import { useStrings } from '../../base/i18n/strings';
import styles from './LoadingScreen.module.css';

/** The whole window while a lesson resolves. */
export function LoadingScreen() {
  const { t } = useStrings();
  return (
    <main className={styles.page} data-screen="lesson-loading">
      <span className={styles.spinner} aria-hidden="true" />
      <p className={styles.text} role="status">
        {t('loading')}
      </p>
    </main>
  );
}
