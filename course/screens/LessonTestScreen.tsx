// The lesson test route: the lesson resolved, then one proctored attempt in the display mode the
// address names (else the learner's default). A lesson whose retake is spent goes back to its
// test section; the test ends on that section too, where the new score shows.
import { useEffect, useMemo, useState } from 'react';
import { Navigate, useNavigate } from 'react-router';
import type { ThaiDisplayMode } from '../../base/i18n/registry';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS, type ScreenProps } from '../../base/routes/paths';
import { testDisplayQuery } from '../../base/routes/queryParams';
import { useService } from '../../base/services/ServicesProvider';
import { SESSION, testRetakes, testScores, useSession } from '../../learner';
import { AUDIO } from '../../practice/audio';
import { useDefaultDisplayMode } from '../../vocabulary/thaiDisplay';
import { useCatalog, useLessonRoute } from '../catalogHooks';
import { CATALOG } from '../catalogService';
import { localizedText, type Lesson } from '../lesson';
import { compareLessonIds, unitOfLessonId } from '../lessonIds';
import { lessonAttemptKind, lessonTestRunOptions, saveScore, type LessonTestOptions, type LessonTestOutcome } from '../tests/lessonTest';
import { LessonTestResults } from '../tests/LessonTestResults';
import { regradeLessonTest, wrongFillIns } from '../tests/lessonRegrade';
import { ProctoredTest } from '../tests/ProctoredTest';
import { RegradeDialog } from '../tests/RegradeDialog';
import { testDisplay } from '../tests/testDisplay';
import { createTestRun } from '../tests/testRun';
import { useTestAttemptContext } from '../tests/testAttemptContext';
import { convertRomanizedToThai } from '../worksheet/romanizedToThai';
import { buildSuggestionIndex } from '../worksheet/suggestions';
import { LoadingScreen } from './LoadingScreen';
import styles from '../tests/ProctoredTest.module.css';

export default function LessonTestScreen({ params, query }: ScreenProps<typeof PATHS.lessonTest>) {
  const navigate = useNavigate();
  const { user, userProfile } = useSession();
  const { lesson, loading } = useLessonRoute(params.lessonId, { userId: user?.uid ?? null, profile: userProfile });
  const defaultMode = useDefaultDisplayMode();
  const mode = testDisplayQuery(query) ?? defaultMode;

  useEffect(() => {
    if (!loading && !lesson) navigate(PATHS.home, { replace: true });
  }, [loading, lesson, navigate]);

  if (!lesson) return <LoadingScreen />;
  return <LessonTestAttempt key={lesson.id} lesson={lesson} mode={mode} />;
}

function LessonTestAttempt({ lesson, mode }: { lesson: Lesson; mode: ThaiDisplayMode }) {
  const { t, languageCode } = useStrings();
  const navigate = useNavigate();
  const session = useService(SESSION);
  const { userProfile } = useSession();
  const catalog = useService(CATALOG);
  const { lessons } = useCatalog();
  const audio = useService(AUDIO);
  const attemptContext = useTestAttemptContext(mode);
  const lessonPath = pathTo(PATHS.lesson, { lessonId: lesson.id }, { tab: 'test' });

  // Fixed when the attempt opens: what is stored then decides whether this is the retake.
  const [attempt] = useState(() => {
    const profile = userProfile ?? {};
    const previousScore = testScores(profile)[lesson.id];
    const retakeUsed = testRetakes(profile)[lesson.id] === true;
    const kind = lessonAttemptKind(previousScore, retakeUsed);
    const unit = unitOfLessonId(lesson.id);
    const options: LessonTestOptions = {
      lesson,
      async earlierLessons() {
        if (unit === null) return [];
        await catalog.loadUnitOnDemand(unit).catch((error: unknown) => console.warn('Failed to load the unit for the test:', error));
        return catalog.getUnitLessons(unit).filter((other) => compareLessonIds(other.id, lesson.id) < 0);
      },
      ...attemptContext(),
      previousScore,
      retakeUsed,
    };
    return { kind, options, run: kind ? createTestRun(lessonTestRunOptions(options, kind)) : null };
  });
  const [regraded, setRegraded] = useState<LessonTestOutcome | null>(null);
  const [regrading, setRegrading] = useState(false);
  const display = useMemo(() => testDisplay([lesson], mode), [lesson, mode]);
  const suggestions = useMemo(() => buildSuggestionIndex(lesson.vocabulary, lessons.flatMap((other) => other.vocabulary)), [lesson, lessons]);

  if (!attempt.run) return <Navigate to={lessonPath} replace />;
  const { options } = attempt;
  const title = t('lessonTestTitle', { lesson: lesson.isCustom ? localizedText(lesson.title, languageCode) : t('lessonValueValue', { id: lesson.id, value: localizedText(lesson.title, languageCode) }) });

  return (
    <ProctoredTest
      run={attempt.run}
      title={title}
      rulesText={t('testRulesExplanation')}
      rulesExtra={options.model ? null : <p className={styles.rulesNote}>{t('testBuiltFromCourse')}</p>}
      display={display}
      suggestions={suggestions}
      dialogueAudio={(lines) => audio.dialogueAudioFor(lines, languageCode)}
      convert={attempt.options.model ? (text) => convertRomanizedToThai(attempt.options.model!, text) : null}
      finishLabel={t('backToLesson')}
      onFinish={() => {
        session.reloadProfile().catch(() => undefined);
        navigate(lessonPath, { replace: true });
      }}
      results={(finished, finish) => {
        const outcome = regraded ?? finished;
        const canRegrade = options.model !== null && wrongFillIns(outcome).length > 0;
        return (
          <>
            <LessonTestResults outcome={outcome} onRegrade={canRegrade ? () => setRegrading(true) : null} onFinish={finish} />
            {regrading && options.model && (
              <RegradeDialog
                originalScore={outcome.score.score}
                regrade={() => regradeLessonTest(options.model!, outcome, options.languageName)}
                save={async (report) => {
                  const saved = await saveScore(options, report.score.score, 'regrade');
                  setRegraded({ ...outcome, results: report.results, score: report.score, saved: saved ?? outcome.saved });
                }}
                onClose={() => setRegrading(false)}
              />
            )}
          </>
        );
      }}
    />
  );
}
