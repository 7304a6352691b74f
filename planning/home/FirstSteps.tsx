import { Link } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { Icon } from '../../base/ui/Icon';
import { localizedText, type Lesson } from '../../course/lesson';
import { preferredName, useSession } from '../../learner';
import card from './Card.module.css';
import styles from './FirstSteps.module.css';

/** A new learner's start: one lesson to open, and today's plan beside it. */
export function FirstSteps({ lesson }: { lesson: Lesson }) {
  const { t, languageCode } = useStrings();
  const { userProfile } = useSession();
  return (
    <section className={`${card.card} ${styles.first}`} data-card="first-steps">
      <h2 className={styles.welcome}>{t('homeWelcome', { name: userProfile ? preferredName(userProfile, t('learner')) : t('learner') })}</h2>
      <p className={card.muted}>{t('homeFirstStepsText')}</p>
      <p className={styles.lesson}>{t('lessonValueValue', { id: lesson.id, value: localizedText(lesson.title, languageCode) })}</p>
      <Link className={card.primaryButton} to={pathTo(PATHS.lesson, { lessonId: lesson.id }, { tab: 'vocabulary' })} data-action="first-lesson">
        <Icon name="play_arrow" />
        {t('homeFirstLesson', { id: lesson.id })}
      </Link>
    </section>
  );
}
