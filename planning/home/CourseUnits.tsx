import { useEffect, useState } from 'react';
import { Link } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SETTINGS } from '../../base/settings/settingsStore';
import { Icon } from '../../base/ui/Icon';
import type { CatalogUnit } from '../../course/catalogUnits';
import { CATALOG } from '../../course/catalogService';
import { localizedText } from '../../course/lesson';
import { CUSTOM_LESSONS_SECTION, isLessonCompleted, isUnitCompleted, resolveHomeUnit } from '../../course/progress';
import { testScores, unitTestScores, useSession, type LearnerDocument, type LearnerFields } from '../../learner';
import { PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import { lessonSection } from './lessonSection';
import { PersonalLessonsUnit } from './PersonalLessonsUnit';
import styles from './CourseUnits.module.css';

/** The units open at first: the home unit the learner is working in, remembered on the device. */
function useExpandedUnits(learner: LearnerFields, loaded: boolean, unitIds: readonly number[]) {
  const settings = useService(SETTINGS);
  const { user } = useSession();
  const { lessons: customLessons, status } = useStore(useService(PERSONAL_VOCABULARY));
  const uid = user?.uid ?? null;
  const [expanded, setExpanded] = useState<ReadonlySet<number> | null>(null);
  useEffect(() => {
    if (!loaded || !uid || expanded !== null) return;
    const home = resolveHomeUnit(settings, {
      uid,
      signedInUid: uid,
      profile: { ...learner, uid } as LearnerDocument,
      unitIds,
      customLessonIds: customLessons.map((lesson) => lesson.id),
      customLessonsRead: status !== 'loading',
    });
    setExpanded(new Set([home.unitId]));
  }, [loaded, uid, expanded, settings, learner, unitIds, customLessons, status]);
  const toggle = (unitId: number) =>
    setExpanded((current) => {
      const next = new Set(current);
      if (!next.delete(unitId)) next.add(unitId);
      return next;
    });
  return { expanded: expanded ?? new Set<number>(), toggle };
}

function UnitLessons({ unit, learner }: { unit: CatalogUnit; learner: LearnerFields }) {
  const { t, languageCode } = useStrings();
  const scores = testScores(learner);
  const passed = unitTestScores(learner)[String(unit.id)];
  if (unit.lessons.length === 0) return <p className={styles.empty}>{t('noLessonsYet')}</p>;
  return (
    <>
      <ol className={styles.lessons}>
        {unit.lessons.map((lesson) => {
          const completed = isLessonCompleted(learner, lesson.id);
          return (
            <li key={lesson.id}>
              <Link
                className={styles.lesson}
                to={pathTo(PATHS.lesson, { lessonId: lesson.id }, { tab: lessonSection(lesson, learner) })}
                data-lesson={lesson.id}
                data-completed={completed}
              >
                <Icon name={completed ? 'check_circle' : 'play_circle'} className={styles.mark} />
                <span className={styles.lessonTitle}>{t('lessonValueValue', { id: lesson.id, value: localizedText(lesson.title, languageCode) })}</span>
                {completed && <span className={styles.score}>{t('homeLessonScore', { score: Math.round(scores[lesson.id]!) })}</span>}
              </Link>
            </li>
          );
        })}
      </ol>
      <Link className={styles.unitTest} to={pathTo(PATHS.unitTest, { unitId: String(unit.id) })} data-unit-test={unit.id}>
        <Icon name="workspace_premium" />
        <span>{t('unitTestButton')}</span>
        {passed ? (
          <span className={styles.passed}>{t('homeUnitTestPassed', { score: Math.round(passed.score) })}</span>
        ) : (
          !isUnitCompleted(learner, unit) && <span className={styles.placement}>{t('placementTestAvailable')}</span>
        )}
      </Link>
    </>
  );
}

/**
 * The personal lessons (left out on a new learner's first day, when there are none) and the six
 * course units with their lessons, scores and unit tests; several may be open at once.
 */
export function CourseUnits({ learner, loaded, showPersonal }: { learner: LearnerFields; loaded: boolean; showPersonal: boolean }) {
  const { t, languageCode } = useStrings();
  const { units } = useStore(useService(CATALOG));
  const { expanded, toggle } = useExpandedUnits(learner, loaded, units.map((unit) => unit.id));
  return (
    <section className={styles.units} aria-label={t('homeTitle')}>
      {showPersonal && <PersonalLessonsUnit learner={learner} open={expanded.has(CUSTOM_LESSONS_SECTION)} onToggle={() => toggle(CUSTOM_LESSONS_SECTION)} />}
      {units.map((unit) => {
        const open = expanded.has(unit.id);
        const done = unit.lessons.filter((lesson) => isLessonCompleted(learner, lesson.id)).length;
        return (
          <div key={unit.id} className={styles.unit} data-unit={unit.id}>
            <button type="button" className={styles.unitHeader} aria-expanded={open} onClick={() => toggle(unit.id)}>
              <span className={styles.unitNumber}>{t('unitNumber', { number: unit.id })}</span>
              <span className={styles.unitTitle}>{localizedText(unit.title, languageCode)}</span>
              <span className={styles.count}>
                {done}/{unit.lessons.length}
              </span>
              <Icon name={open ? 'expand_less' : 'expand_more'} />
            </button>
            {open && (
              <div className={styles.unitBody}>
                <UnitLessons unit={unit} learner={learner} />
              </div>
            )}
          </div>
        );
      })}
    </section>
  );
}
