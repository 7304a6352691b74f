import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import { Icon } from '../../base/ui/Icon';
import { hasCourseHistory } from '../../course/progress';
import type { LearnerFields } from '../../learner';
import card from './Card.module.css';
import styles from './ReviewCard.module.css';

interface Props {
  learner: LearnerFields;
  loading: boolean;
  /** Words due now. */
  dueCount: number;
}

/** The way into the review lesson, which opens once the learner has a test score or a scheduled word. */
export function ReviewCard({ learner, loading, dueCount }: Props) {
  const { t } = useStrings();
  const navigate = useNavigate();
  const unlocked = hasCourseHistory(learner);
  let status: string;
  if (loading) status = t('loading');
  else if (!unlocked) status = t('reviewLocked');
  else status = dueCount > 0 ? t('homepagedesktopReviewsDueValue', { count: dueCount }) : t('homepagedesktopAllCaughtUp');
  return (
    <section className={`${card.card} ${styles.review}`} data-card="review" data-locked={!loading && !unlocked}>
      <button type="button" className={`${card.action} ${styles.row}`} disabled={loading || !unlocked} onClick={() => navigate(PATHS.review)}>
        <Icon name={unlocked ? 'schedule' : 'lock'} className={styles.icon} />
        <span className={styles.texts}>
          <span className={styles.kicker}>{t('reviewSectionTitle')}</span>
          <span className={styles.title}>{t('reviewTitle')}</span>
          <span className={card.muted} data-status>
            {status}
          </span>
        </span>
        {unlocked && !loading && <Icon name="arrow_forward" className={styles.go} />}
      </button>
    </section>
  );
}
