// The card itself: its two faces (or the typing face), and the answers it takes. A flipped card
// can be swiped: past 96 px it answers, right for a rightwards swipe.
import { useRef, useState, type PointerEvent, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { vibrate } from '../../practice/audio';
import { isZhuyinMode } from '../../vocabulary/thaiDisplay';
import { localizedText, type VocabularyItem } from '../lesson';
import type { FlashcardOptions } from './flashcardOptions';
import type { FlashcardSession } from './flashcardSession';
import { romanizationOf } from './romanization';
import { canAnswer, isReviewCard, type CardKind, type RunState } from './studyRun';
import { WriteAnswer } from './WriteAnswer';
import styles from './FlashcardCard.module.css';

const DRAG_START_PX = 8;
const SWIPE_PX = 96;

interface Props {
  run: RunState;
  card: VocabularyItem;
  kind: CardKind;
  settings: FlashcardOptions;
  session: FlashcardSession;
}

export function FlashcardCard({ run, card, kind, settings, session }: Props) {
  const { t, languageCode } = useStrings();
  const zhuyin = isZhuyinMode(useService(SETTINGS));
  const meaning = localizedText(card.translations, languageCode);
  const romanization = settings.showRomanization ? romanizationOf(card, zhuyin) : '';
  const thai = (
    <span className={styles.thai} lang="th">
      {card.thai}
    </span>
  );
  const meaningText = <span className={styles.meaning}>{meaning}</span>;
  const [front, back] = kind === 'normal' ? [thai, meaningText] : [meaningText, thai];
  const face = (content: ReactNode, side: 'front' | 'back') => (
    <div className={styles.face} data-face={side}>
      {content}
      {romanization && settings.romanizationSide === side && <span className={styles.romanization}>{romanization}</span>}
    </div>
  );

  const swipe = useSwipe(run, session);
  const leaving = run.leaving === null ? undefined : run.leaving === 'wrong' ? 'left' : 'right';

  if (kind === 'write') {
    return (
      <div className={styles.card} data-leaving={leaving}>
        {face(meaningText, 'front')}
        <WriteAnswer run={run} card={card} session={session} />
      </div>
    );
  }

  return (
    <>
      <div
        className={styles.card}
        data-flipped={run.flipped}
        data-leaving={leaving}
        data-armed={swipe.armed ?? undefined}
        style={swipe.offset ? { transform: `translateX(${swipe.offset}px) rotate(${swipe.offset / 40}deg)` } : undefined}
        onClick={() => !swipe.dragged() && session.flip()}
        onPointerDown={swipe.down}
        onPointerMove={swipe.move}
        onPointerUp={swipe.up}
        onPointerCancel={swipe.cancel}
      >
        {face(front, 'front')}
        {run.flipped && (
          <>
            <hr className={styles.divider} />
            {face(back, 'back')}
          </>
        )}
      </div>
      <div className={styles.answers}>
        {run.flipped ? (
          <>
            <button type="button" className={styles.wrong} disabled={!canAnswer(run)} onClick={() => session.answer('wrong')} data-action="wrong">
              {t('flashcardWrong')}
            </button>
            {isReviewCard(run) && (
              <button type="button" className={styles.learned} disabled={!canAnswer(run)} onClick={() => session.answer('learned')} data-action="learned">
                {t('flashcardsMarkAsLearnedRemoveFromReviews')}
              </button>
            )}
            <button type="button" className={styles.right} disabled={!canAnswer(run)} onClick={() => session.answer('right')} data-action="right">
              {t('flashcardRight')}
            </button>
          </>
        ) : (
          <button type="button" className={styles.show} disabled={run.locked} onClick={session.flip} data-action="flip">
            {t('flashcardsShowAnswer')}
          </button>
        )}
      </div>
    </>
  );
}

/** A horizontal drag on a flipped card; a mostly vertical one is left to scrolling. */
function useSwipe(run: RunState, session: FlashcardSession) {
  const start = useRef<{ x: number; y: number; dragging: boolean } | null>(null);
  const moved = useRef(false);
  const [offset, setOffset] = useState(0);
  const armed = Math.abs(offset) >= SWIPE_PX ? (offset > 0 ? 'right' : 'left') : null;

  const reset = () => {
    start.current = null;
    setOffset(0);
  };
  return {
    offset,
    armed,
    dragged: () => {
      const was = moved.current;
      moved.current = false;
      return was;
    },
    down(event: PointerEvent) {
      if (!canAnswer(run)) return;
      start.current = { x: event.clientX, y: event.clientY, dragging: false };
      moved.current = false;
    },
    move(event: PointerEvent) {
      const origin = start.current;
      if (!origin) return;
      const dx = event.clientX - origin.x;
      const dy = event.clientY - origin.y;
      if (!origin.dragging) {
        if (Math.abs(dy) > Math.abs(dx) && Math.abs(dy) >= DRAG_START_PX) return reset();
        if (Math.abs(dx) < DRAG_START_PX) return;
        origin.dragging = true;
        moved.current = true;
        (event.currentTarget as HTMLElement).setPointerCapture(event.pointerId);
      }
      if ((Math.abs(dx) >= SWIPE_PX) !== (Math.abs(offset) >= SWIPE_PX)) vibrate(8);
      setOffset(dx);
    },
    up() {
      const answer = armed;
      reset();
      if (answer) session.answer(answer === 'right' ? 'right' : 'wrong');
    },
    cancel: reset,
  };
}
