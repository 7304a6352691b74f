// The keys of a run, as flashcard apps bind them. They are taken in the capture phase and stopped
// there, so the frame's own shortcuts (its digit keys) never see them while a run is on.
import { useEffect } from 'react';
import type { FlashcardSession } from './flashcardSession';
import { isTypingTarget } from './keyTargets';
import { canAnswer, currentKind, isReviewCard, type RunState } from './studyRun';

/** What each key does in the current state, or null when it does nothing. */
export function runKeyAction(key: string, run: RunState, inField: boolean, onControl: boolean): ((session: FlashcardSession) => void) | null {
  if (key === 'Escape') return (session) => session.exit();
  if (run.locked || run.complete) return null;
  if (currentKind(run) === 'write') {
    if (key !== 'Enter' || (onControl && !inField)) return null;
    return run.writeResult === null ? (session) => session.checkTyping() : (session) => session.continueWriting();
  }
  if (inField) return null;
  const lower = key.length === 1 ? key.toLowerCase() : key;
  if (key === ' ') return (session) => session.flip();
  if (!canAnswer(run)) return null;
  if (lower === 'ArrowLeft' || lower === 'w' || lower === '1') return (session) => session.answer('wrong');
  if (lower === 'ArrowRight' || lower === 'g' || lower === '2') return (session) => session.answer('right');
  if (lower === 'l' && isReviewCard(run)) return (session) => session.answer('learned');
  return null;
}

export function useRunKeys(run: RunState, session: FlashcardSession, paused: boolean): void {
  useEffect(() => {
    if (paused) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      const inField = isTypingTarget(event.target);
      const action = runKeyAction(event.key, run, inField, isTypingTarget(event.target, true));
      // Digits are the run's own while it lasts, even when they do nothing now.
      if (!action && (inField || !/^[0-9]$/.test(event.key))) return;
      event.preventDefault();
      event.stopPropagation();
      action?.(session);
    };
    window.addEventListener('keydown', onKey, { capture: true });
    return () => window.removeEventListener('keydown', onKey, { capture: true });
  }, [run, session, paused]);
}
