import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { WorksheetSection } from '../worksheet/WorksheetSection';
import type { LessonSectionProps } from './sectionProps';
import styles from './TestSection.module.css';

/** The worksheet, or for a review lesson that drew no items, a word on how to get some. */
export function WorksheetSectionEntry({ lesson, isReview }: LessonSectionProps) {
  const { t } = useStrings();
  if (isReview && lesson.worksheet.length === 0) {
    return (
      <div className={styles.empty} data-section="worksheet" data-state="empty">
        <Icon name="assignment" className={styles.emptyIcon} />
        <h3 className={styles.emptyTitle}>{t('reviewlessonNoWorksheetExercisesAvailableYet')}</h3>
        <p>{t('reviewlessonCompleteMoreLessonsToUnlockReviewExercises')}</p>
      </div>
    );
  }
  return <WorksheetSection key={lesson.id} lesson={lesson} />;
}
