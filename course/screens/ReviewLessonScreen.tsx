// The review route: spaced review across the lessons the learner has studied, in the lesson
// frame. Without any history it says how to get some; with history, its words and exercises can
// be drawn again with the refresh button.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { Icon } from '../../base/ui/Icon';
import { reviewSchedule, SESSION, useSession } from '../../learner';
import { PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import { useHydratedCatalog } from '../catalogHooks';
import { CATALOG } from '../catalogService';
import { LessonFrame } from '../lesson/LessonFrame';
import { LessonView } from '../lesson/LessonView';
import { buildReviewContent, unitsToLoad, type ReviewContent } from '../lesson/reviewLesson';
import { hasCourseHistory } from '../progress';
import { localizedText } from '../lesson';
import { REVIEW_LESSON_TITLE } from '../specialLessons';
import { LoadingScreen } from './LoadingScreen';
import styles from '../lesson/TestSection.module.css';
import frameStyles from '../lesson/ReviewActions.module.css';

export default function ReviewLessonScreen() {
  const { t, languageCode } = useStrings();
  const navigate = useNavigate();
  const session = useService(SESSION);
  const { userProfile } = useSession();
  const catalog = useHydratedCatalog();
  const catalogService = useService(CATALOG);
  const personal = useService(PERSONAL_VOCABULARY);
  // Read once when the screen opens.
  const [customLessons] = useState(() => personal.getState().lessons);
  const [content, setContent] = useState<ReviewContent | null>(null);
  const [draw, setDraw] = useState(0);
  const goBack = () => navigate(PATHS.home, { replace: true });
  const history = userProfile !== null && hasCourseHistory(userProfile);

  // Drawn when the catalog is ready and again on refresh, from the profile as it is then.
  const hydrated = catalog.isCatalogHydrated;
  useEffect(() => {
    const learner = session.getState().userProfile;
    if (!hydrated || !history || !learner) return;
    let current = true;
    const missing = unitsToLoad(learner, catalogService.getState().units, catalogService.isUnitLoaded);
    Promise.all(missing.map((unit) => catalogService.loadUnitOnDemand(unit).catch((error: unknown) => console.warn('Failed to load a unit for the review:', error)))).then(() => {
      if (current) setContent(buildReviewContent(learner, reviewSchedule(learner), catalogService.getState().units, customLessons, Math.random));
    });
    return () => {
      current = false;
    };
  }, [hydrated, draw, history, session, catalogService, customLessons]);

  if (!catalog.isCatalogHydrated) return <LoadingScreen />;
  if (!history) {
    return (
      <LessonFrame title={localizedText(REVIEW_LESSON_TITLE, languageCode)} sections={[]} active={null} onSelect={() => undefined} onBack={goBack} showSectionHeading={false}>
        <div className={styles.empty} data-screen="review" data-state="no-history">
          <Icon name="school" className={styles.emptyIcon} />
          <h3 className={styles.emptyTitle}>{t('reviewlessonCompleteALessonFirst')}</h3>
          <p>{t('reviewlessonTheReviewLessonPullsVocabularyAndExercises')}</p>
          <button type="button" className={styles.primaryButton} onClick={goBack} data-action="go-to-lessons">
            {t('reviewlessonGoToLessons')}
          </button>
        </div>
      </LessonFrame>
    );
  }
  if (!content) return <LoadingScreen />;

  return (
    <LessonView
      key={draw}
      lesson={content.lesson}
      initialSection="vocabulary"
      focusWord={null}
      onBack={goBack}
      isReview
      subtitle={content.dueCount > 0 ? t('reviewlessonValueReviewsDueNow', { duereviewcount: content.dueCount }) : t('reviewlessonAllCaughtUpNoReviewsDueRight')}
      actions={
        <button type="button" className={frameStyles.refresh} onClick={() => setDraw((count) => count + 1)} aria-label={t('reviewlessonRefreshReviewContent')} data-action="refresh">
          <Icon name="refresh" />
          {t('reviewlessonRefresh')}
        </button>
      }
    />
  );
}
