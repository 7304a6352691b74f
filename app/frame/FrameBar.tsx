import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { Icon } from '../../base/ui/Icon';
import { ProfileButton, SESSION, useSession } from '../../learner';
import { GlobalSearchBox } from '../../vocabulary/search';
import styles from './Frame.module.css';
import { OVERLAYS } from './overlays';

/** The frame's top bar: the name, the appearance, and for a signed-in learner the search, their profile and sign-out. */
export function FrameBar() {
  const { t } = useStrings();
  const session = useService(SESSION);
  const overlays = useService(OVERLAYS);
  const { user, userProfile } = useSession();
  return (
    <header className={styles.bar}>
      <h1 className={styles.brand}>Orvana</h1>
      {/* Until the home screen carries it. */}
      {user && userProfile && <GlobalSearchBox />}
      <div className={styles.barActions}>
        <button type="button" id="customize" className={styles.iconButton} onClick={overlays.openCustomize}>
          <Icon name="palette" />
          {t('customizeTheme')}
        </button>
        {user && (
          <button type="button" className={styles.iconButton} data-action="sign-out" onClick={() => void session.signOut().catch(() => undefined)}>
            <Icon name="logout" />
            {t('signOut')}
          </button>
        )}
        {user && userProfile && (
          <ProfileButton profile={userProfile} onOpen={() => overlays.openProfile(user.uid)} />
        )}
      </div>
    </header>
  );
}
