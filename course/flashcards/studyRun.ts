// The study run as plain state and the steps that change it: dealing, flipping, typing,
// answering, the retry pass, and the lock that holds while a card leaves and the next one comes.
import type { VocabularyItem } from '../lesson';
import { shuffled, type Random } from '../worksheet/shuffle';
import { nextStreak, STREAK_LEVELS } from '../../vocabulary/review';
import type { Deck } from './deck';
import { isRightTyping } from './writeAnswer';

/** Thai first; meaning first; meaning shown and the Thai typed. */
export type CardKind = 'normal' | 'reversed' | 'write';

export type Outcome = 'right' | 'wrong' | 'learned';

export interface RunState {
  /** Cards still to show in this pass, the current card first (also while it leaves); empty once the set is complete. */
  queue: readonly VocabularyItem[];
  /** Cards answered wrong in this pass. */
  retry: readonly VocabularyItem[];
  passSize: number;
  /** 1-based. */
  position: number;
  streaks: Readonly<Record<string, number>>;
  /** The streak of the current card when it was dealt. */
  currentStreak: number;
  flipped: boolean;
  /** While the card changes; every input is ignored. */
  locked: boolean;
  typed: string;
  writeResult: 'right' | 'wrong' | null;
  markedCorrect: boolean;
  /** How the last card left, for its exit animation; null once the next is dealt. */
  leaving: Outcome | null;
  complete: boolean;
  /** Words dealt from other lessons. */
  reviewWords: ReadonlySet<string>;
  writeMode: boolean;
}

/** One answer for the section to record. */
export interface AnswerResult {
  word: string;
  outcome: Outcome;
  /** The streak the run gives the word now. */
  streak: number;
}

export function cardKind(streak: number, writeMode: boolean): CardKind {
  if (writeMode && streak >= STREAK_LEVELS.ALMOST) return 'write';
  return streak >= (writeMode ? STREAK_LEVELS.LEARNING : STREAK_LEVELS.ALMOST) ? 'reversed' : 'normal';
}

export const currentCard = (run: RunState): VocabularyItem | undefined => run.queue[0];
export const currentKind = (run: RunState): CardKind => cardKind(run.currentStreak, run.writeMode);
export const isReviewCard = (run: RunState): boolean => run.reviewWords.has(currentCard(run)?.thai ?? '');
/** The Thai is on show: a normal card's front, a flipped card's back, a write card once checked. */
export function thaiVisible(run: RunState): boolean {
  const kind = currentKind(run);
  return kind === 'normal' || (kind === 'reversed' ? run.flipped : run.writeResult !== null);
}

const CLEAN_CARD = { flipped: false, typed: '', writeResult: null, markedCorrect: false } as const;

export function startRun(deck: Deck, writeMode: boolean): RunState {
  const first = deck.cards[0];
  return {
    queue: deck.cards,
    retry: [],
    passSize: deck.cards.length,
    position: 1,
    streaks: deck.streaks,
    currentStreak: first ? (deck.streaks[first.thai] ?? 0) : 0,
    ...CLEAN_CARD,
    locked: false,
    leaving: null,
    complete: deck.cards.length === 0,
    reviewWords: new Set(deck.reviewLessons.keys()),
    writeMode,
  };
}

export function flip(run: RunState): RunState {
  if (run.locked || run.complete || currentKind(run) === 'write') return run;
  return { ...run, flipped: !run.flipped };
}

export function setWriteMode(run: RunState, writeMode: boolean): RunState {
  return { ...run, writeMode, ...CLEAN_CARD };
}

export function type(run: RunState, typed: string): RunState {
  return run.locked || run.writeResult !== null ? run : { ...run, typed };
}

export function checkTyping(run: RunState): RunState {
  const card = currentCard(run);
  if (run.locked || !card || currentKind(run) !== 'write' || run.writeResult !== null || run.typed.trim() === '') return run;
  return { ...run, writeResult: isRightTyping(run.typed, card.thai) ? 'right' : 'wrong' };
}

/** After a wrong typing, the learner may count it right (a typo, another accepted spelling). */
export function toggleMarkedCorrect(run: RunState): RunState {
  return run.locked || run.writeResult !== 'wrong' ? run : { ...run, markedCorrect: !run.markedCorrect };
}

/** Whether the current card can take an answer now. */
export function canAnswer(run: RunState): boolean {
  if (run.locked || run.complete || !currentCard(run)) return false;
  return currentKind(run) === 'write' ? run.writeResult !== null : run.flipped;
}

/** Records the answer and locks the run until `advance`; null when no answer can be taken. */
export function answer(run: RunState, outcome: Outcome): { run: RunState; result: AnswerResult } | null {
  const card = currentCard(run);
  if (!card || !canAnswer(run)) return null;
  if (outcome === 'learned' && !isReviewCard(run)) return null;
  const streak = outcome === 'learned' ? Math.max(run.currentStreak, STREAK_LEVELS.LEARNED) : nextStreak(run.currentStreak, outcome === 'right');
  return {
    run: {
      ...run,
      retry: outcome === 'wrong' ? [...run.retry, card] : run.retry,
      streaks: { ...run.streaks, [card.thai]: streak },
      locked: true,
      leaving: outcome,
    },
    result: { word: card.thai, outcome, streak },
  };
}

/** The write card's answer: right when typed right or marked correct. */
export function continueWriting(run: RunState) {
  return answer(run, run.writeResult === 'right' || run.markedCorrect ? 'right' : 'wrong');
}

/** Takes the answered card away, then deals the next, starts the retry pass, or completes the set; the run stays locked. */
export function advance(run: RunState, random: Random = Math.random): RunState {
  const rest = run.queue.slice(1);
  const base = { ...run, ...CLEAN_CARD, queue: rest, leaving: null };
  if (rest.length > 0) {
    return { ...base, position: run.position + 1, currentStreak: run.streaks[rest[0]!.thai] ?? 0 };
  }
  if (run.retry.length > 0) {
    const queue = shuffled(run.retry, random);
    return { ...base, queue, retry: [], passSize: queue.length, position: 1, currentStreak: run.streaks[queue[0]!.thai] ?? 0 };
  }
  return { ...base, complete: true };
}

export function unlock(run: RunState): RunState {
  return { ...run, locked: false };
}
