// The unit test route: "/units/<n>/test" for one of the course's units, its lessons loaded in
// full (a loading screen meanwhile), home for anything else. A unit with an untested lesson is
// a placement test, which says so first.
import { useEffect, useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS, type ScreenProps } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SESSION, useSession } from '../../learner';
import { AUDIO } from '../../practice/audio';
import { useDefaultDisplayMode } from '../../vocabulary/thaiDisplay';
import { useCatalog } from '../catalogHooks';
import { CATALOG } from '../catalogService';
import type { Lesson } from '../lesson';
import { isLessonCompleted } from '../progress';
import { isCourseUnit } from '../units';
import { ProctoredTest } from '../tests/ProctoredTest';
import styles from '../tests/ProctoredTest.module.css';
import { testDisplay } from '../tests/testDisplay';
import { UNIT_TEST, type UnitSectionId } from '../tests/testQuestions';
import { useTestAttemptContext } from '../tests/testAttemptContext';
import { createTestRun, type TestRun } from '../tests/testRun';
import { unitTestRunOptions, type UnitTestOutcome } from '../tests/unitTest';
import { UnitTestResults } from '../tests/UnitTestResults';
import { UNIT_SECTION_NAMES } from '../tests/unitSectionNames';
import { convertRomanizedToThai } from '../worksheet/romanizedToThai';
import { buildSuggestionIndex } from '../worksheet/suggestions';
import { LoadingScreen } from './LoadingScreen';

export default function UnitTestScreen({ params }: ScreenProps<typeof PATHS.unitTest>) {
  const navigate = useNavigate();
  const catalog = useService(CATALOG);
  const unit = /^[1-9]\d*$/.test(params.unitId) ? Number(params.unitId) : null;
  const valid = unit !== null && isCourseUnit(unit);
  const [lessons, setLessons] = useState<readonly Lesson[] | null>(null);

  useEffect(() => {
    if (!valid) {
      navigate(PATHS.home, { replace: true });
      return;
    }
    let current = true;
    catalog.loadUnitOnDemand(unit).then(
      () => {
        const loaded = catalog.getUnitLessons(unit);
        if (!current) return;
        if (loaded.length === 0) navigate(PATHS.home, { replace: true });
        else setLessons(loaded);
      },
      (error: unknown) => {
        console.warn('Failed to load the unit for its test:', error);
        if (current) navigate(PATHS.home, { replace: true });
      },
    );
    return () => {
      current = false;
    };
  }, [valid, unit, catalog, navigate]);

  if (!valid || !lessons) return <LoadingScreen />;
  return <UnitTestAttempt key={unit} unit={unit} lessons={lessons} />;
}

function UnitTestAttempt({ unit, lessons }: { unit: number; lessons: readonly Lesson[] }) {
  const { t, languageCode } = useStrings();
  const navigate = useNavigate();
  const session = useService(SESSION);
  const { userProfile } = useSession();
  const { lessons: inMemory } = useCatalog();
  const audio = useService(AUDIO);
  const mode = useDefaultDisplayMode();
  const attemptContext = useTestAttemptContext(mode);
  const [attempt] = useState(() => {
    const allLessonsTested = lessons.every((lesson) => isLessonCompleted(userProfile ?? {}, lesson.id));
    const options = {
      unit,
      lessons,
      allLessonsTested,
      ...attemptContext(),
    };
    return { options, run: createTestRun(unitTestRunOptions(options)) };
  });
  const [warned, setWarned] = useState(attempt.options.allLessonsTested);
  const display = useMemo(() => testDisplay(lessons, mode), [lessons, mode]);
  const suggestions = useMemo(() => buildSuggestionIndex(lessons.flatMap((lesson) => lesson.vocabulary), inMemory.flatMap((lesson) => lesson.vocabulary)), [lessons, inMemory]);
  const finish = () => {
    session.reloadProfile().catch(() => undefined);
    navigate(PATHS.home, { replace: true });
  };
  const passMark = attempt.options.allLessonsTested ? 80 : 90;

  if (!warned) {
    return (
      <main className={styles.page} data-screen="test" data-phase="placement">
        <header className={styles.header}>
          <h1 className={styles.title}>{t('unitTestTitle')}</h1>
        </header>
        <div className={styles.body}>
          <div className={styles.rules}>
            <h2 className={styles.title}>{t('unitTestIncompleteWarningTitle')}</h2>
            <p className={styles.rulesText}>{t('unittestYouHavenTCompletedAllLessonsIn', { placementPassThreshold: 90, standardPassThreshold: 80 })}</p>
            <p className={styles.rulesText}>{t('unitTestIncompleteExplanation')}</p>
            <div className={styles.actions}>
              <button type="button" className={styles.secondaryButton} onClick={finish} data-action="back">
                {t('back')}
              </button>
              <button type="button" className={styles.primaryButton} onClick={() => setWarned(true)} autoFocus data-action="continue">
                {t('continue')}
              </button>
            </div>
          </div>
        </div>
      </main>
    );
  }

  return (
    <ProctoredTest
      run={attempt.run}
      title={t('unitTestTitle')}
      rulesText={t('unitTestRulesExplanation') || t('testRulesExplanation')}
      rulesExtra={
        <>
          {!attempt.options.model && <p className={styles.rulesNote}>{t('unitTestBuiltFromCourse')}</p>}
          <UnitStructure run={attempt.run} planned={attempt.options.model ? (attempt.options.speech ? PLANNED : PLANNED.filter(([id]) => id !== 'listening')) : null} />
          <p className={styles.rulesText}>{t('passThreshold', { threshold: passMark })}</p>
        </>
      }
      header={(state) => <SectionStrip sections={sectionsOf(state.questions ?? [])} current={state.questions?.[state.index]?.section ?? null} />}
      display={display}
      suggestions={suggestions}
      dialogueAudio={(lines) => audio.dialogueAudioFor(lines, languageCode)}
      convert={attempt.options.model ? (text) => convertRomanizedToThai(attempt.options.model!, text) : null}
      finishLabel={t('backToLessons')}
      results={(outcome: UnitTestOutcome, done) => <UnitTestResults outcome={outcome} onFinish={done} />}
      onFinish={finish}
    />
  );
}

const PLANNED: ReadonlyArray<[UnitSectionId, number]> = [
  ['vocabulary', UNIT_TEST.vocabulary.first + UNIT_TEST.vocabulary.second],
  ['situational', UNIT_TEST.applicationMC.count + UNIT_TEST.fillBlank.count],
  ['listening', UNIT_TEST.listening.count],
  ['production', UNIT_TEST.translation.count + UNIT_TEST.jumbled.count],
];

function sectionsOf(questions: ReadonlyArray<{ section?: UnitSectionId; question: { type: string; questions?: unknown[] } }>): Array<[UnitSectionId, number]> {
  const counts = new Map<UnitSectionId, number>();
  for (const { section = 'vocabulary', question } of questions) counts.set(section, (counts.get(section) ?? 0) + (question.type === 'LISTENING' ? (question.questions?.length ?? 0) : 1));
  return [...counts];
}

/** The sections and their question counts: the real ones once the test is ready, else those asked of the model. */
function UnitStructure({ run, planned }: { run: TestRun<UnitTestOutcome>; planned: ReadonlyArray<[UnitSectionId, number]> | null }) {
  const { t, translatePlural } = useStrings();
  const { questions } = useStore(run);
  const counts = questions ? sectionsOf(questions) : planned;
  if (!counts) return null;
  return (
    <div className={styles.structure}>
      <h2 className={styles.structureTitle}>{t('testStructure')}</h2>
      <ul className={styles.structureList}>
        {counts.map(([id, count]) => (
          <li key={id} data-section={id}>
            <span>{t(UNIT_SECTION_NAMES[id])}</span>
            <span>{translatePlural('questions', count, { count })}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

function SectionStrip({ sections, current }: { sections: ReadonlyArray<[UnitSectionId, number]>; current: UnitSectionId | null }) {
  const { t } = useStrings();
  const at = sections.findIndex(([id]) => id === current);
  return (
    <ol className={styles.strip}>
      {sections.map(([id], index) => (
        <li key={id} data-state={index < at ? 'done' : index === at ? 'current' : 'next'}>
          {t(UNIT_SECTION_NAMES[id])}
        </li>
      ))}
    </ol>
  );
}
