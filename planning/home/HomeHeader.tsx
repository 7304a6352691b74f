import { useStrings } from '../../base/i18n/strings';
import { ProfileButton, useSession } from '../../learner';
import { GlobalSearchBox } from '../../vocabulary/search';
import styles from './HomeHeader.module.css';

/** The title with its Thai word, the global search, and the learner's own profile. */
export function HomeHeader({ onOpenProfile }: { onOpenProfile: () => void }) {
  const { t } = useStrings();
  const { userProfile } = useSession();
  return (
    <header className={styles.header}>
      <div className={styles.titles}>
        <h1 className={styles.title}>{t('homeTitle')}</h1>
        <p className={`${styles.thai} thai`} lang="th">
          {t('homeTitleThai')}
        </p>
      </div>
      <div className={styles.tools}>
        <GlobalSearchBox />
        {userProfile && <ProfileButton profile={userProfile} onOpen={onOpenProfile} />}
      </div>
    </header>
  );
}
