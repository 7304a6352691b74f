import { useStrings } from '../../base/i18n/strings';
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { ExternalLink } from '../../base/ui/ExternalLink';
import type { HomeActions } from './homeActions';
import styles from './HomeFooter.module.css';

/** The account and settings actions, then the legal pages when the build names them. */
export function HomeFooter({ actions }: { actions: HomeActions }) {
  const { t } = useStrings();
  const links = [
    { id: 'log-out', label: t('logOut'), run: actions.logOut },
    { id: 'edit-profile', label: t('editProfile'), run: actions.openProfile },
    { id: 'customize', label: t('customizeTheme'), run: actions.openCustomize },
  ];
  return (
    <footer className={styles.footer}>
      <nav className={styles.links}>
        {links.map((link) => (
          <button key={link.id} type="button" className={styles.link} data-action={link.id} onClick={link.run}>
            {link.label}
          </button>
        ))}
        {BUILD_CONFIG.privacyPolicyUrl && <ExternalLink href={BUILD_CONFIG.privacyPolicyUrl} className={styles.link}>{t('privacyPolicy')}</ExternalLink>}
        {BUILD_CONFIG.termsUrl && <ExternalLink href={BUILD_CONFIG.termsUrl} className={styles.link}>{t('termsOfService')}</ExternalLink>}
      </nav>
    </footer>
  );
}
