// A lesson's vocabulary: its words with stars, how well they are known, and the flashcard run
// with its options, export and Deep Explain dialogs.
import { useEffect, useState } from 'react';
import { useModelCapabilities } from '../../assistant';
import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SETTINGS } from '../../base/settings/settingsStore';
import { POINTS, POINTS_TOASTS } from '../../community/points';
import { useSession } from '../../learner';
import { AUDIO } from '../../practice/audio';
import { PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import { REVIEW_SCHEDULE } from '../../vocabulary/review';
import { CATALOG } from '../catalogService';
import type { Lesson } from '../lesson';
import { REVIEW_LESSON_ID } from '../lessonIds';
import { DeepExplainPanel } from './DeepExplainPanel';
import { ExportDialog } from './ExportDialog';
import { createFlashcardOptions } from './flashcardOptions';
import { createFlashcardSession } from './flashcardSession';
import { FlashcardRun, type SectionDialog } from './FlashcardRun';
import { OptionsDialog } from './OptionsDialog';
import { VocabularyOverview } from './VocabularyOverview';
import { WORD_AUDIO } from './wordAudio';
import { DEEP_EXPLAIN } from './deepExplain';
import styles from './VocabularySection.module.css';

interface Props {
  lesson: Lesson;
  /** The word the address names: scrolled to and highlighted. */
  focusWord?: string | null;
  /** Told when a run starts and ends: the frame goes immersive meanwhile. */
  onStudyingChange?: (studying: boolean) => void;
}

export function VocabularySection({ lesson, focusWord = null, onStudyingChange }: Props) {
  const { t } = useStrings();
  const { user } = useSession();
  const settings = useService(SETTINGS);
  const reviews = useService(REVIEW_SCHEDULE);
  const personal = useService(PERSONAL_VOCABULARY);
  const catalog = useService(CATALOG);
  const points = useService(POINTS);
  const toasts = useService(POINTS_TOASTS);
  const audio = useService(AUDIO);
  const wordAudio = useService(WORD_AUDIO);
  const deepExplain = useService(DEEP_EXPLAIN);
  const { chat, speech } = useModelCapabilities();
  const [dialog, setDialog] = useState<SectionDialog>(null);
  const [options] = useState(() => createFlashcardOptions(settings));
  const [session] = useState(() =>
    createFlashcardSession({
      lesson,
      uid: user?.uid ?? null,
      reviews,
      catalog,
      customLessons: () => personal.getState().lessons,
      addPoints: points.addPoints,
      showPoints: toasts.showPoints,
      sounds: audio.sounds,
      wordAudio,
      options,
      onCardLeaves: () => {
        deepExplain.cancel();
        setDialog((open) => (open === 'deepExplain' ? null : open));
      },
    }),
  );
  useEffect(() => session.dispose, [session]);
  const { run } = useStore(session);
  const schedule = useStore(reviews);
  const studying = run !== null;
  useEffect(() => {
    onStudyingChange?.(studying);
  }, [studying, onStudyingChange]);

  const closeDialog = () => setDialog(null);
  const card = run?.queue[0];

  return (
    <div className={styles.section} data-section="vocabulary">
      {run ? (
        <FlashcardRun
          run={run}
          session={session}
          options={options}
          wordAudio={wordAudio}
          deepExplainOffered={chat}
          audioNote={chat && !speech}
          dialogOpen={dialog !== null}
          onOpenDialog={setDialog}
        />
      ) : lesson.id === REVIEW_LESSON_ID && lesson.vocabulary.length === 0 ? (
        <p className={styles.empty}>
          <Icon name="task_alt" />
          <strong>{t('vocabularyNoReviewableFlashcardsAvailableRightNow')}</strong>
          <span>{t('vocabularyYouMayHaveFinishedAllAvailableReview')}</span>
        </p>
      ) : (
        <VocabularyOverview
          lesson={lesson}
          schedule={schedule.schedule}
          session={session}
          focusWord={focusWord}
          dialogOpen={dialog !== null}
          onExport={() => setDialog('export')}
        />
      )}
      {dialog === 'options' && <OptionsDialog options={options} session={session} onClose={closeDialog} />}
      {dialog === 'export' && <ExportDialog lesson={lesson} onClose={closeDialog} />}
      {dialog === 'deepExplain' && card && <DeepExplainPanel item={card} onReplay={() => void wordAudio.play(card)} onClose={closeDialog} />}
    </div>
  );
}
