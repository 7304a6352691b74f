import { useStrings } from '../base/i18n/strings';
import { Avatar } from './Avatar';
import type { LearnerDocument } from './learnerDocument';
import { preferredName } from './names';
import styles from './ProfileButton.module.css';

/** The learner's picture and name, opening their profile. The name carries `data-profile-name`, so a header can hide it when narrow. */
export function ProfileButton({ profile, onOpen }: { profile: LearnerDocument; onOpen: () => void }) {
  const { t } = useStrings();
  return (
    <button type="button" className={styles.button} aria-label={t('profileOpen')} data-action="open-profile" onClick={onOpen}>
      <Avatar person={profile} />
      <span data-profile-name>{preferredName(profile, t('learner'))}</span>
    </button>
  );
}
