import { useEffect, useMemo, useState } from 'react';
import { MODEL, useModelCapabilities } from '../../assistant';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SHELL } from '../../base/shell/shellState';
import { POINTS, POINTS_TOASTS } from '../../community/points';
import { useSession } from '../../learner';
import { DisplayModeSelector } from '../../vocabulary/thaiDisplay';
import { useCatalog } from '../catalogHooks';
import type { Lesson } from '../lesson';
import { WORKSHEET_PROGRESS } from '../progress';
import { convertRomanizedToThai } from './romanizedToThai';
import { scoreSummary } from './scoreSummary';
import { ScoreSummaryPanel } from './ScoreSummaryPanel';
import { buildSuggestionIndex } from './suggestions';
import { useWorksheetDisplay } from './useWorksheetDisplay';
import { WorksheetItemView } from './WorksheetItemView';
import styles from './WorksheetSection.module.css';
import { createWorksheetSession } from './worksheetSession';

/**
 * A lesson's worksheet: its items with one review exercise from an earlier lesson, checked one
 * by one, remembered for the learner and rewarded with a point per right part.
 */
export function WorksheetSection({ lesson }: { lesson: Lesson }) {
  const { t } = useStrings();
  const { lessons } = useCatalog();
  const { user } = useSession();
  const progress = useService(WORKSHEET_PROGRESS);
  const points = useService(POINTS);
  const toasts = useService(POINTS_TOASTS);
  const model = useService(MODEL);
  const { chat } = useModelCapabilities();
  const shell = useService(SHELL);
  const [session] = useState(() =>
    createWorksheetSession({
      lesson,
      lessonsInMemory: lessons,
      uid: user?.uid ?? null,
      progress,
      addPoints: points.addPoints,
      showPoints: toasts.showPoints,
      // Offered or not by the capabilities below, which follow the model service as it changes.
      convertToThai: (text) => convertRomanizedToThai(model, text),
    }),
  );
  useEffect(() => {
    void session.open();
    return session.close;
  }, [session]);
  const state = useStore(session);
  const { display, choice } = useWorksheetDisplay(lesson, state.items);
  const suggestionIndex = useMemo(() => buildSuggestionIndex(lesson.vocabulary, lessons.flatMap((other) => other.vocabulary)), [lesson, lessons]);
  const summary = scoreSummary(state.items, state.submissions);
  const converting = state.converting;

  return (
    <div className={styles.worksheet} data-section="worksheet">
      {choice && (
        <div className={styles.toolbar}>
          <DisplayModeSelector label={t('worksheetDisplay')} offered={choice.offered} mode={choice.mode} onChoose={choice.choose} />
        </div>
      )}
      {state.loading ? (
        <p className={styles.loading} role="status">
          {t('worksheetLoadingWorksheet')}
        </p>
      ) : (
        <>
          {summary && <ScoreSummaryPanel summary={summary} />}
          {state.items.map(({ item, lessonPosition }, position) => (
            <WorksheetItemView
              key={position}
              item={item}
              review={lessonPosition === null}
              answer={state.answers[position] ?? null}
              submission={state.submissions[position] ?? null}
              display={display}
              suggestionIndex={suggestionIndex}
              conversion={
                chat
                  ? {
                      sentence: converting?.position === position ? converting.sentence : null,
                      busy: converting !== null,
                      start: (sentence) => {
                        if (shell.requireOnline()) void session.convert(position, sentence);
                      },
                    }
                  : null
              }
              onAnswer={(answer) => session.setAnswer(position, answer)}
              onCheck={() => void session.check(position)}
              onTryAgain={() => void session.tryAgain(position)}
            />
          ))}
        </>
      )}
    </div>
  );
}
