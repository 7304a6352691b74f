// A run in progress: the top row, the card, the ways to answer it, and the set's end screen.
import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { STREAK_LEVELS } from '../../vocabulary/review';
import { FlashcardCard } from './FlashcardCard';
import type { FlashcardOptionsStore } from './flashcardOptions';
import type { FlashcardSession } from './flashcardSession';
import { ShortcutLegend } from './ShortcutLegend';
import { currentCard, currentKind, isReviewCard, type RunState } from './studyRun';
import { useRunKeys } from './useRunKeys';
import type { WordAudio } from './wordAudio';
import styles from './FlashcardRun.module.css';

/** The dialogs the vocabulary section opens over itself. */
export type SectionDialog = 'options' | 'export' | 'deepExplain' | null;

interface Props {
  run: RunState;
  session: FlashcardSession;
  options: FlashcardOptionsStore;
  wordAudio: Pick<WordAudio, 'available' | 'play'>;
  deepExplainOffered: boolean;
  /** A model without speech: say in one line why there is no audio. */
  audioNote: boolean;
  dialogOpen: boolean;
  onOpenDialog: (dialog: SectionDialog) => void;
}

export function FlashcardRun({ run, session, options, wordAudio, deepExplainOffered, audioNote, dialogOpen, onOpenDialog }: Props) {
  const { t } = useStrings();
  const settings = useStore(options);
  useRunKeys(run, session, dialogOpen);

  if (run.complete) {
    const mastered = Object.values(run.streaks).filter((streak) => streak >= STREAK_LEVELS.MASTERED).length;
    return (
      <div className={styles.complete} role="status" data-run="complete">
        <Icon name="celebration" className={styles.celebration} />
        <h2>{t('setComplete')}</h2>
        <p>
          <strong>{mastered}</strong> {t(mastered === 1 ? 'flashcardsWordMastered' : 'flashcardsWordsMastered')}
        </p>
        <p className={styles.loadingNext}>{t('flashcardsLoadingNextSet')}</p>
      </div>
    );
  }

  const card = currentCard(run)!;
  const kind = currentKind(run);
  const review = isReviewCard(run);
  const hasAudio = wordAudio.available(card);
  return (
    <div className={styles.run} data-run="studying" data-kind={kind} data-word={card.thai} data-locked={run.locked || undefined}>
      <div className={styles.topRow}>
        <button type="button" className={styles.iconButton} aria-label={t('flashcardsExitFlashcards')} onClick={session.exit} data-action="exit-run">
          <Icon name="close" />
        </button>
        <div className={styles.progress} role="progressbar" aria-valuemin={0} aria-valuemax={run.passSize} aria-valuenow={run.position - 1}>
          <span style={{ width: `${((run.position - 1) / run.passSize) * 100}%` }} />
        </div>
        <span className={styles.position} data-position={`${run.position}/${run.passSize}`}>
          {run.position} / {run.passSize}
        </span>
        <button type="button" className={styles.iconButton} aria-label={t('flashcardsShowOptions')} onClick={() => onOpenDialog('options')} data-action="options">
          <Icon name="tune" />
        </button>
      </div>
      {review && (
        <p className={styles.banner}>
          <Icon name="history" />
          {t('flashcardsReviewCardFromPreviousLessons')}
        </p>
      )}
      <FlashcardCard run={run} card={card} kind={kind} settings={settings} session={session} />
      <div className={styles.tools}>
        {hasAudio && (
          <button type="button" className={styles.tool} onClick={() => void wordAudio.play(card)} data-action="play-audio">
            <Icon name="volume_up" />
            {t('playAudio')}
          </button>
        )}
        {deepExplainOffered && (
          <button type="button" className={styles.tool} onClick={() => onOpenDialog('deepExplain')} data-action="deep-explain">
            <Icon name="auto_awesome" />
            {t('flashcardsDeepExplain')}
          </button>
        )}
      </div>
      {audioNote && !hasAudio && <p className={styles.note}>{t('audioNeedsSpeechService')}</p>}
      {settings.showShortcuts && <ShortcutLegend kind={kind} review={review} />}
    </div>
  );
}
