import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { APP_VERSION, BUILD_CONFIG } from '../../base/config/buildConfig';
import { ExternalLink } from '../../base/ui/ExternalLink';
import { ChineseDisplayDialog, displayModesFor } from '../../vocabulary/thaiDisplay';
import type { HomeActions } from './homeActions';
import styles from './HomeFooter.module.css';

/** The account and settings actions, then the version (with its release notes) and the legal pages when the build names them. */
export function HomeFooter({ actions, onOpenProgress }: { actions: HomeActions; onOpenProgress: (() => void) | null }) {
  const { t, languageCode } = useStrings();
  const [chineseDisplayOpen, setChineseDisplayOpen] = useState(false);
  const chinesePhonetics = displayModesFor(languageCode).some((mode) => mode === 'zhuyin' || mode === 'hanzi');
  const links = [
    { id: 'sign-out', label: t('logOut'), run: actions.logOut },
    { id: 'edit-profile', label: t('editProfile'), run: actions.openProfile },
    { id: 'restart-onboarding', label: t('restartOnboarding'), run: actions.restartOnboarding },
    ...(chinesePhonetics ? [{ id: 'chinese-display', label: t('chineseDisplaySettings'), run: () => setChineseDisplayOpen(true) }] : []),
    { id: 'customize', label: t('customizeTheme'), run: actions.openCustomize },
    ...(onOpenProgress ? [{ id: 'my-progress', label: t('myProgress'), run: onOpenProgress }] : []),
    // The export is offered in the profile dialog, with its notices.
    { id: 'export-data', label: t('exportMyData'), run: actions.openProfile },
  ];
  return (
    <footer className={styles.footer}>
      <nav className={styles.links}>
        {links.map((link) => (
          <button key={link.id} type="button" className={styles.link} data-footer={link.id} onClick={link.run}>
            {link.label}
          </button>
        ))}
        {BUILD_CONFIG.releaseNotesUrl ? (
          <ExternalLink href={BUILD_CONFIG.releaseNotesUrl} className={styles.link}>
            {t('appVersion', { version: APP_VERSION })}
          </ExternalLink>
        ) : (
          <span className={styles.version} data-footer="version">
            {t('appVersion', { version: APP_VERSION })}
          </span>
        )}
        {BUILD_CONFIG.privacyPolicyUrl && <ExternalLink href={BUILD_CONFIG.privacyPolicyUrl} className={styles.link}>{t('privacyPolicy')}</ExternalLink>}
        {BUILD_CONFIG.termsUrl && <ExternalLink href={BUILD_CONFIG.termsUrl} className={styles.link}>{t('termsOfService')}</ExternalLink>}
      </nav>
      {chineseDisplayOpen && <ChineseDisplayDialog onClose={() => setChineseDisplayOpen(false)} />}
    </footer>
  );
}
