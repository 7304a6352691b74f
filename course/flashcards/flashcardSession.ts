// One vocabulary section's flashcards: building a deck, running it with its timed transitions,
// recording every answer in the review schedule, starring missed words, and the points for a
// finished set. Storage and points failures are logged and never hold the run up.
import { createStore, type Store } from '../../base/services/store';
import type { SoundEffects } from '../../practice/audio';
import { dueWords, lessonVocabulary, nextStreak, nowInSeconds, type LessonUnits, type ReviewScheduler } from '../../vocabulary/review';
import type { Lesson } from '../lesson';
import { unitOfLessonId } from '../lessonIds';
import type { Random } from '../worksheet/shuffle';
import { buildDeck, type Deck } from './deck';
import type { FlashcardOptionsStore } from './flashcardOptions';
import * as steps from './studyRun';
import type { AnswerResult, Outcome, RunState } from './studyRun';
import type { WordAudio } from './wordAudio';

/** A card leaves in 250 ms; input stays locked 400 ms more; a finished set shows for 1 s. */
export const TIMING = { CARD_EXIT_MS: 250, UNLOCK_MS: 400, SET_COMPLETE_MS: 1000 } as const;
export const SET_POINTS = 5;
/** A word missed this often in one run is starred. */
const MISSES_TO_STAR = 2;

export interface FlashcardSectionState {
  run: RunState | null;
  /** Stars changed here whose write has not come back through the schedule yet. */
  pendingStars: Readonly<Record<string, boolean>>;
}

export interface FlashcardSession extends Store<FlashcardSectionState> {
  /** Builds a deck and starts a run; an empty deck starts nothing. */
  start(starredOnly: boolean): Promise<void>;
  /** Ends the run at once, without points. */
  exit(): void;
  flip(): void;
  type(text: string): void;
  checkTyping(): void;
  toggleMarkedCorrect(): void;
  answer(outcome: Outcome): void;
  continueWriting(): void;
  setWriteMode(on: boolean): void;
  isStarred(word: string): boolean;
  toggleStar(word: string): void;
  dispose(): void;
}

export interface FlashcardSessionOptions {
  lesson: Lesson;
  uid: string | null;
  reviews: ReviewScheduler;
  catalog: { getState(): { units: readonly LessonUnits[] }; loadLessonOnDemand(id: string): Promise<unknown> };
  /** The learner's personal lessons. */
  customLessons: () => readonly Lesson[];
  addPoints(uid: string, points: number, label: string): Promise<unknown>;
  showPoints(amount: number): void;
  sounds: Pick<SoundEffects, 'right' | 'wrong' | 'flip' | 'star' | 'setComplete' | 'tick'>;
  wordAudio: Pick<WordAudio, 'available' | 'preload' | 'play'>;
  options: FlashcardOptionsStore;
  /** Called as each card leaves (the Deep Explain panel closes). */
  onCardLeaves?: () => void;
  random?: Random;
  now?: () => number;
  log?: Pick<Console, 'warn'>;
}

export function createFlashcardSession(o: FlashcardSessionOptions): FlashcardSession {
  const { lesson, uid, reviews, random = Math.random, now = nowInSeconds, log = console } = o;
  const store = createStore<FlashcardSectionState>({ run: null, pendingStars: {} });
  const timers = new Set<ReturnType<typeof setTimeout>>();
  let deck: Deck | null = null;
  /** Word → streak as the schedule will hold it, taken when the run started. */
  let snapshot: Record<string, number> = {};
  let misses: Record<string, number> = {};

  const run = () => store.getState().run;
  const setRun = (next: RunState | null) => store.update({ run: next });
  const later = (ms: number, action: () => void) => {
    const timer = setTimeout(() => {
      timers.delete(timer);
      action();
    }, ms);
    timers.add(timer);
  };
  const clearTimers = () => {
    for (const timer of timers) clearTimeout(timer);
    timers.clear();
  };

  function playIfShown(current: RunState): void {
    const card = steps.currentCard(current);
    if (card && !current.complete && o.options.getState().autoPlayAudio && steps.thaiVisible(current) && o.wordAudio.available(card)) {
      void o.wordAudio.play(card);
    }
  }

  /** The course with the lessons of the due words loaded, so their cards can be dealt. */
  async function courseWithDueLessons(): Promise<readonly LessonUnits[]> {
    const { schedule } = reviews.getState();
    const lessonIds = new Set(dueWords(schedule, now()).map((word) => schedule[word]!.lessonId));
    await Promise.all(
      [...lessonIds].filter((id) => unitOfLessonId(id) !== null).map((id) => o.catalog.loadLessonOnDemand(id).catch(() => null)),
    );
    return o.catalog.getState().units;
  }

  /** The lesson a word's answer is recorded under; the current lesson only when asked. */
  function lessonOfWord(word: string, fallbackToCurrent: boolean): string | null {
    const fromDeck = deck?.reviewLessons.get(word);
    if (fromDeck) return fromDeck;
    const scheduled = reviews.getState().schedule[word]?.lessonId;
    if (scheduled) return scheduled;
    const lessons = [...o.customLessons(), ...o.catalog.getState().units.flatMap((unit) => unit.lessons)];
    const found = lessons.find((candidate) => lessonVocabulary(candidate).some(({ thai }) => thai === word));
    return found?.id ?? (fallbackToCurrent ? lesson.id : null);
  }

  function record({ word, outcome }: AnswerResult): void {
    if (!uid) return;
    if (outcome === 'learned') {
      const lessonId = lessonOfWord(word, false);
      if (lessonId) reviews.markFlashcardAsLearned(uid, { lessonId, word }).catch((error) => log.warn('Failed to mark card as learned:', error));
      return;
    }
    if (outcome === 'wrong') {
      misses[word] = (misses[word] ?? 0) + 1;
      if (misses[word] === MISSES_TO_STAR && !isStarred(word)) {
        o.sounds.star();
        setStar(word, true);
      }
    }
    const lessonId = lessonOfWord(word, true)!;
    const currentStreak = snapshot[word] ?? reviews.getState().schedule[word]?.streak ?? 0;
    const wasRight = outcome === 'right';
    snapshot[word] = nextStreak(currentStreak, wasRight);
    reviews.recordAnswer(uid, { lessonId, word, currentStreak, wasRight }, now()).catch((error) => log.warn('Failed to save flashcard result:', error));
  }

  function finishSet(): void {
    o.sounds.setComplete();
    setRun(null);
    if (!uid) return;
    o.addPoints(uid, SET_POINTS, 'Flashcard Set').then(
      () => o.showPoints(SET_POINTS),
      (error) => log.warn('Failed to award points for flashcard set:', error),
    );
  }

  function leave(answered: { run: RunState; result: AnswerResult } | null): void {
    if (!answered) return;
    o.sounds.tick();
    if (answered.result.outcome === 'wrong') o.sounds.wrong();
    else o.sounds.right();
    setRun(answered.run);
    record(answered.result);
    o.onCardLeaves?.();
    later(TIMING.CARD_EXIT_MS, () => {
      const dealt = steps.advance(run()!, random);
      setRun(dealt);
      if (dealt.complete) {
        later(TIMING.SET_COMPLETE_MS, finishSet);
        return;
      }
      playIfShown(dealt);
      later(TIMING.UNLOCK_MS, () => setRun(steps.unlock(run()!)));
    });
  }

  function isStarred(word: string): boolean {
    const pending = store.getState().pendingStars[word];
    return pending ?? reviews.getState().starredWords.includes(word);
  }

  function setStar(word: string, starred: boolean): void {
    store.update({ pendingStars: { ...store.getState().pendingStars, [word]: starred } });
    const settle = () => {
      const { [word]: settled, ...rest } = store.getState().pendingStars;
      if (settled === starred) store.update({ pendingStars: rest });
    };
    if (!uid) return;
    reviews.setStarred(uid, word, starred).then(settle, (error) => {
      log.warn('Failed to update starred words:', error);
      settle();
    });
  }

  const change = (step: (current: RunState) => RunState) => {
    const current = run();
    if (current) setRun(step(current));
  };

  return {
    getState: store.getState,
    subscribe: store.subscribe,

    async start(starredOnly) {
      if (run()) return;
      const units = await courseWithDueLessons();
      const { schedule } = reviews.getState();
      const starred = [...new Set([...reviews.getState().starredWords, ...Object.keys(store.getState().pendingStars)])].filter(isStarred);
      deck = buildDeck({ lesson, starredOnly, schedule, units, customLessons: o.customLessons(), starred, random, now: now() });
      if (deck.cards.length === 0 || run()) return;
      snapshot = { ...deck.streaks };
      misses = {};
      void o.wordAudio.preload(deck.cards);
      const started = steps.startRun(deck, o.options.getState().writeMode);
      setRun(started);
      playIfShown(started);
    },

    exit() {
      clearTimers();
      o.onCardLeaves?.();
      setRun(null);
    },

    flip() {
      const current = run();
      if (!current) return;
      const flipped = steps.flip(current);
      if (flipped === current) return;
      o.sounds.flip();
      setRun(flipped);
      if (flipped.flipped && steps.currentKind(flipped) === 'reversed') playIfShown(flipped);
    },
    type: (text) => change((current) => steps.type(current, text)),
    checkTyping() {
      const current = run();
      if (!current) return;
      const checked = steps.checkTyping(current);
      if (checked === current) return;
      setRun(checked);
      playIfShown(checked);
    },
    toggleMarkedCorrect: () => change(steps.toggleMarkedCorrect),
    answer(outcome) {
      const current = run();
      if (current) leave(steps.answer(current, outcome));
    },
    continueWriting() {
      const current = run();
      if (current) leave(steps.continueWriting(current));
    },
    setWriteMode(on) {
      o.options.set('writeMode', on);
      change((current) => steps.setWriteMode(current, on));
    },
    isStarred,
    toggleStar: (word) => setStar(word, !isStarred(word)),
    dispose: clearTimers,
  };
}
