import { useStrings } from '../../../base/i18n/strings';
import styles from './Leaderboard.module.css';

/** An example week in a room, to show how the weekly leaderboard works. Presentation only. */
const EXAMPLE_ROWS: ReadonlyArray<{ name: string | null; points: number }> = [
  { name: 'Mali', points: 1240 },
  { name: 'Tom', points: 1105 },
  { name: null, points: 980 },
  { name: 'Sara', points: 860 },
  { name: 'Niran', points: 715 },
];

export function Leaderboard() {
  const { t } = useStrings();
  return (
    <figure className={styles.board}>
      <figcaption className={styles.heading}>{t('onboardingV2CompetitionWeek')}</figcaption>
      <ol className={styles.rows}>
        {EXAMPLE_ROWS.map((row, rank) => (
          <li key={rank} className={row.name === null ? styles.you : styles.row}>
            <span className={styles.rank}>{rank + 1}</span>
            <span>{row.name ?? t('onboardingV2CompetitionYou')}</span>
            <span className={styles.points}>{t('onboardingV2CompetitionPoints', { points: row.points })}</span>
          </li>
        ))}
      </ol>
      <p className={styles.illustration}>{t('onboardingV2CompetitionIllustration')}</p>
    </figure>
  );
}
