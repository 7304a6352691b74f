import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SHELL } from '../../base/shell/shellState';
import { Icon } from '../../base/ui/Icon';
import { PRACTICE_SKILLS } from './practiceSkills';
import styles from './PracticeGrid.module.css';

/** The six practice skills; a skill whose screen is not built yet is marked as coming soon and leads nowhere. */
export function PracticeGrid() {
  const { t } = useStrings();
  const navigate = useNavigate();
  const shell = useService(SHELL);
  return (
    <ul className={styles.grid} aria-label={t('homePracticeSkills')}>
      {PRACTICE_SKILLS.map((skill) => (
        <li key={skill.id}>
          <button
            type="button"
            className={styles.tile}
            data-skill={skill.id}
            disabled={!skill.path}
            onClick={() => {
              if (!skill.path || (skill.needsNetwork && !shell.requireOnline())) return;
              navigate(skill.path);
            }}
          >
            <Icon name={skill.icon} className={styles.icon} />
            <span className={styles.label}>{t(skill.label)}</span>
            {!skill.path && <span className={styles.soon}>{t('homepagedesktopSoon')}</span>}
          </button>
        </li>
      ))}
    </ul>
  );
}
