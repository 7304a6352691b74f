import { useStrings } from '../../base/i18n/strings';
import { currentWeekPoints, usePointsState } from '../../community/points';
import card from './Card.module.css';
import styles from './CommunityPanel.module.css';

/** The learner's streak and points; the room leaderboard joins here later. */
export function CommunityPanel() {
  const { t } = useStrings();
  const { learner } = usePointsState();
  const figures = [
    { id: 'streak', icon: 'local_fire_department', value: learner?.currentStreak ?? 0, label: t('dayStreak2') },
    { id: 'week', icon: 'bolt', value: learner ? currentWeekPoints(learner) : 0, label: t('homeWeekPoints') },
    { id: 'total', icon: 'stars', value: learner?.totalPoints ?? 0, label: t('homeTotalPoints') },
  ];
  return (
    <section className={`${card.card} ${styles.panel}`} data-card="community">
      <h2 className={card.heading}>{t('homeCommunityTitle')}</h2>
      <dl className={styles.figures}>
        {figures.map((figure) => (
          <div key={figure.id} className={styles.figure} data-figure={figure.id}>
            <dt>{figure.label}</dt>
            <dd>
              <span className={`material-symbols-sharp ${styles.icon}`} aria-hidden="true">
                {figure.icon}
              </span>
              {figure.value.toLocaleString()}
            </dd>
          </div>
        ))}
      </dl>
      <p className={card.muted}>{t('homeLeaderboardLater')}</p>
    </section>
  );
}
