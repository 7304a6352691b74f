import { useEffect } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { StreakCelebration } from '../../community/points';
import { CATALOG } from '../../course/catalogService';
import { hasCourseHistory } from '../../course/progress';
import { reviewSchedule } from '../../learner';
import { PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import { dueReviewCount } from '../../vocabulary/review';
import { ABILITY } from '../ability';
import { TODAYS_PLAN } from '../plan';
import { AddWordsCard } from './AddWordsCard';
import { CommunityPanel } from './CommunityPanel';
import { CourseUnits } from './CourseUnits';
import { FirstSteps } from './FirstSteps';
import type { HomeActions } from './homeActions';
import { HomeFooter } from './HomeFooter';
import { HomeHeader } from './HomeHeader';
import styles from './HomeScreen.module.css';
import { PracticeGrid } from './PracticeGrid';
import { ReviewCard } from './ReviewCard';
import { TodaysPlanPanel } from './TodaysPlanPanel';
import { useHomeLearner } from './useHomeLearner';

/**
 * Where a signed-in learner lands every day: the course, the review, the practice skills, today's
 * plan and their points. A learner without any history is pointed at the first lesson and the plan.
 */
export function HomeScreen({ actions }: { actions: HomeActions }) {
  const { learner, loaded } = useHomeLearner();
  const { units } = useStore(useService(CATALOG));
  const { lessons: customLessons } = useStore(useService(PERSONAL_VOCABULARY));
  const firstLesson = units[0]?.lessons[0];
  const firstDay = loaded && !hasCourseHistory(learner) && customLessons.length === 0 && firstLesson !== undefined;
  const planState = useStore(useService(TODAYS_PLAN));
  const ability = useService(ABILITY);
  useStore(ability);
  const ready = loaded && !planState.loading && planState.plan !== null;
  // The moment home shows the learner's own course and plan, for the benchmarks.
  useEffect(() => {
    if (ready) performance.mark('home-ready');
  }, [ready]);
  const cards = (
    <div className={styles.cards}>
      <ReviewCard learner={learner} loading={!loaded} dueCount={dueReviewCount(reviewSchedule(learner), units, customLessons)} />
      <AddWordsCard learner={learner} onOpen={actions.openAddWords} />
    </div>
  );
  return (
    <main className={styles.page} data-screen="home" data-first-day={firstDay}>
      <HomeHeader onOpenProfile={actions.openProfile} />
      <div className={styles.columns}>
        <div className={styles.main}>
          {firstDay ? (
            <>
              <FirstSteps lesson={firstLesson} />
              <CourseUnits learner={learner} loaded={loaded} showPersonal={false} />
              <PracticeGrid />
              {cards}
            </>
          ) : (
            <>
              <PracticeGrid />
              {cards}
              <CourseUnits learner={learner} loaded={loaded} showPersonal />
            </>
          )}
        </div>
        <aside className={styles.side}>
          <TodaysPlanPanel learner={learner} />
          <CommunityPanel />
        </aside>
      </div>
      <HomeFooter actions={actions} onOpenProgress={ability.isReady() ? actions.openProgress : null} />
      <StreakCelebration />
    </main>
  );
}
