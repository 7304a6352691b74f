import { describe, expect, it, vi } from 'vitest';
import type { Deck } from './deck';
import type { FlashcardSession } from './flashcardSession';
import { checkTyping, flip, startRun, type, type RunState } from './studyRun';
import { runKeyAction } from './useRunKeys';

const deck = (streak: number, review = false): Deck => ({
  cards: [{ thai: 'ไก่', phonetic: 'kai', translations: { en: 'chicken' }, audioUrl: '' }],
  reviewLessons: new Map(review ? [['ไก่', '1.1']] : []),
  streaks: { ไก่: streak },
});

const front = startRun(deck(0), false);
const flipped = flip(front);
const flippedReview = flip(startRun(deck(0, true), false));
const writing = type(startRun(deck(2), true), 'ไก่');
const written = checkTyping(writing);
const locked = { ...flipped, locked: true };

/** What the key does to a session: the name of the method it calls, with its argument. */
function effect(key: string, run: RunState, inField = false, onControl = inField): string | null {
  const action = runKeyAction(key, run, inField, onControl);
  if (!action) return null;
  const calls: string[] = [];
  const session = new Proxy({} as FlashcardSession, { get: (_, name) => vi.fn((arg?: unknown) => calls.push(arg === undefined ? String(name) : `${String(name)}:${arg}`)) });
  action(session);
  return calls.join();
}

describe('the keys of a run', () => {
  it.each([
    [' ', front, 'flip'],
    ['ArrowLeft', front, null],
    ['ArrowLeft', flipped, 'answer:wrong'],
    ['w', flipped, 'answer:wrong'],
    ['W', flipped, 'answer:wrong'],
    ['1', flipped, 'answer:wrong'],
    ['ArrowRight', flipped, 'answer:right'],
    ['g', flipped, 'answer:right'],
    ['2', flipped, 'answer:right'],
    ['l', flipped, null],
    ['l', flippedReview, 'answer:learned'],
    ['ArrowRight', locked, null],
    [' ', locked, null],
    ['Escape', locked, 'exit'],
    ['Enter', flipped, null],
    ['Enter', writing, 'checkTyping'],
    ['Enter', written, 'continueWriting'],
    [' ', writing, null],
  ] as const)('%j on %#', (key, run, expected) => {
    expect(effect(key, run)).toBe(expected);
  });

  it('leaves typing in a field alone, but checks on Enter there', () => {
    expect(effect('w', flipped, true)).toBeNull();
    expect(effect(' ', front, true)).toBeNull();
    expect(effect('Enter', writing, true)).toBe('checkTyping');
    expect(effect('Enter', written, false, true)).toBeNull();
  });
});
