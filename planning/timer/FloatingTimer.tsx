import { useEffect, useReducer, useRef, useState, type PointerEvent } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { useSession } from '../../learner';
import { TASK_TIMER } from './taskTimer';
import styles from './FloatingTimer.module.css';

type Corner = 'top-right' | 'top-left' | 'bottom-right' | 'bottom-left';
const NOTE_MS = 2000;

/** Remaining time as minutes:seconds. */
export function clockText(ms: number): string {
  const seconds = Math.ceil(ms / 1000);
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

/** The corner of the window quarter a point lies in. */
function cornerAt(x: number, y: number): Corner {
  const vertical = y < window.innerHeight / 2 ? 'top' : 'bottom';
  const horizontal = x < window.innerWidth / 2 ? 'left' : 'right';
  return `${vertical}-${horizontal}`;
}

/** A short line after cancelling or clearing, gone after two seconds. */
function useNote(): [string | null, (note: string) => void] {
  const [note, setNote] = useState<string | null>(null);
  useEffect(() => {
    if (note === null) return;
    const timer = setTimeout(() => setNote(null), NOTE_MS);
    return () => clearTimeout(timer);
  }, [note]);
  return [note, setNote];
}

/** The active task's countdown on every screen: minimisable, cancellable, and dragged to any corner. */
export function FloatingTimer() {
  const { t } = useStrings();
  const timer = useService(TASK_TIMER);
  const { active, paused } = useStore(timer);
  const { user, userProfile } = useSession();
  const [, tick] = useReducer((n: number) => n + 1, 0);
  const [minimised, setMinimised] = useState(false);
  const [corner, setCorner] = useState<Corner>('top-right');
  const [note, showNote] = useNote();
  const dragging = useRef(false);

  useEffect(() => {
    if (!active) return;
    const interval = setInterval(tick, 1000);
    return () => clearInterval(interval);
  }, [active]);

  // A timer started by another learner on this device is theirs, not this learner's.
  useEffect(() => {
    if (active && user && active.userId !== user.uid) {
      timer.stopTask();
      showNote(t('taskTimerCleared'));
    }
  }, [active, user, timer, showNote, t]);

  if (note) {
    return (
      <div className={`${styles.box} ${styles[corner]}`} role="status">
        {note}
      </div>
    );
  }
  if (!active || !user || !userProfile || active.userId !== user.uid) return null;

  const remaining = clockText(timer.remainingMs() ?? 0);
  const drag = {
    onPointerDown: (event: PointerEvent<HTMLElement>) => {
      if ((event.target as HTMLElement).closest('button') && !minimised) return;
      dragging.current = true;
      event.currentTarget.setPointerCapture(event.pointerId);
    },
    onPointerUp: (event: PointerEvent<HTMLElement>) => {
      if (!dragging.current) return;
      dragging.current = false;
      setCorner(cornerAt(event.clientX, event.clientY));
    },
  };

  if (minimised) {
    return (
      <button
        type="button"
        className={`${styles.square} ${styles[corner]}`}
        data-paused={paused}
        aria-label={`${t('floatingtasktimerExpandTaskTimer')} ${remaining}`}
        onClick={() => setMinimised(false)}
        {...drag}
      >
        <Icon name="timer" />
      </button>
    );
  }

  return (
    <div className={`${styles.box} ${styles[corner]}`} data-task-timer={active.taskId} data-paused={paused} aria-label={t('floatingtasktimerDraggableTaskTimer')} {...drag}>
      <Icon name="timer" className={styles.icon} />
      <span className={styles.texts}>
        <span className={styles.title}>{active.taskTitle}</span>
        <span className={styles.time} data-remaining>
          {remaining}
          {paused && <span className={styles.paused}>{t('floatingtasktimerPaused')}</span>}
        </span>
      </span>
      <button type="button" className={styles.button} aria-label={t('floatingtasktimerMinimizeTaskTimer')} onClick={() => setMinimised(true)}>
        <Icon name="remove" />
      </button>
      <button
        type="button"
        className={styles.button}
        data-action="cancel-timer"
        aria-label={t('floatingtasktimerCancelTaskTimer')}
        onClick={() => showNote(timer.tryCompleteOrStop() === 'completed' ? t('taskTimerCompleted') : t('taskTimerStopped'))}
      >
        <Icon name="close" />
      </button>
    </div>
  );
}
