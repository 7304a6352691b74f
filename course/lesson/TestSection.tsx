import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { testDisplayLink } from '../../base/routes/queryParams';
import { Icon } from '../../base/ui/Icon';
import { useSession } from '../../learner';
import { DisplayModeSelector, useDisplayModeChoice } from '../../vocabulary/thaiDisplay';
import type { LessonSectionProps } from './sectionProps';
import styles from './TestSection.module.css';
import { testSectionState } from './testSectionState';

/** The lesson's test: its score, the one retake after a score of 80 or less, and the way in. */
export function TestSection({ lesson, isReview, onBack }: LessonSectionProps) {
  const { t } = useStrings();
  const navigate = useNavigate();
  const { userProfile } = useSession();
  const choice = useDisplayModeChoice();
  const state = testSectionState(userProfile, lesson.id, isReview);

  if (state.kind === 'review') {
    return (
      <div className={styles.empty} data-section="test" data-state="review">
        <Icon name="quiz" className={styles.emptyIcon} />
        <h3 className={styles.emptyTitle}>{t('lessonNoTestAvailable')}</h3>
        <p>{t('lessonTheReviewLessonIsForPracticingVocabulary')}</p>
        <p className={styles.note}>{t('lessonPracticeWithFlashcardsAndWorksheetsToStrengthen')}</p>
      </div>
    );
  }

  const canStart = state.kind === 'start' || state.retakeAvailable;
  const start = () => navigate(pathTo(PATHS.lessonTest, { lessonId: lesson.id }, testDisplayLink(choice.mode)));
  return (
    <div className={styles.section} data-section="test" data-state={state.kind === 'start' ? 'start' : state.retakeAvailable ? 'retake' : 'done'}>
      {state.kind === 'scored' ? (
        <div className={styles.scoreBox}>
          <span className={styles.label}>{t('testCompletedTitle')}</span>
          <span className={styles.label}>{t('yourScore')}</span>
          <span className={styles.score} data-score={state.score}>
            {state.score}
            <span className={styles.outOf}>/100</span>
          </span>
        </div>
      ) : (
        <div className={styles.intro}>
          <h3 className={styles.heading}>{t('testStartTitle')}</h3>
          <p className={styles.note}>{t('testStartSubtitle')}</p>
        </div>
      )}
      {state.kind === 'scored' && state.retakeAvailable && (
        <div className={styles.retake}>
          <strong>{t('lessonRetakeAvailable')}</strong>
          <span>{t('lessonYouCanRetakeThisTestOnceMaximum')}</span>
        </div>
      )}
      {state.kind === 'scored' && state.retakeUsed && <p className={styles.note}>{t('lessonYouHaveUsedYourRetakeForThis')}</p>}
      {canStart && <DisplayModeSelector label={t('testDisplay')} offered={choice.offered} mode={choice.mode} onChoose={choice.choose} />}
      <div className={styles.actions}>
        {canStart ? (
          <button type="button" className={styles.primaryButton} onClick={start} data-action="start-test">
            {state.kind === 'start' ? t('testStartButton') : t('lessonRetakeTest')}
          </button>
        ) : (
          <button type="button" className={styles.primaryButton} onClick={onBack} data-action="home">
            {t('backToHome')}
          </button>
        )}
      </div>
    </div>
  );
}
