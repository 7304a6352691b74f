import { describe, expect, it } from 'vitest';
import type { VocabularyItem } from '../lesson';
import type { Deck } from './deck';
import { advance, answer, cardKind, checkTyping, continueWriting, currentCard, flip, startRun, toggleMarkedCorrect, type, unlock, type RunState } from './studyRun';

const card = (thai: string): VocabularyItem => ({ thai, phonetic: thai, translations: { en: thai }, audioUrl: '' });
const deckOf = (words: string[], streaks: Record<string, number> = {}, review: string[] = []): Deck => ({
  cards: words.map(card),
  reviewLessons: new Map(review.map((word) => [word, '1.1'])),
  streaks: Object.fromEntries(words.map((word) => [word, streaks[word] ?? 0])),
});

/** Flips, answers and lets the transition finish, as the timers would. */
function play(run: RunState, outcome: 'right' | 'wrong' | 'learned'): RunState {
  const answered = answer(flip(run), outcome);
  if (!answered) throw new Error(`no answer taken for ${currentCard(run)?.thai}`);
  return unlock(advance(answered.run, () => 0));
}

describe('card direction', () => {
  it.each([
    [0, false, 'normal'],
    [1, false, 'normal'],
    [2, false, 'reversed'],
    [0, true, 'normal'],
    [1, true, 'reversed'],
    [2, true, 'write'],
    [5, true, 'write'],
  ] as const)('streak %i, write mode %s: %s', (streak, writeMode, kind) => {
    expect(cardKind(streak, writeMode)).toBe(kind);
  });
});

describe('a scripted study run', () => {
  it('sends wrong answers to a retry pass of their own size, and streaks follow the answers', () => {
    let run = startRun(deckOf(['a', 'b', 'c', 'd', 'e', 'f', 'g'], { c: 4 }), false);
    const outcomes = { a: 'right', b: 'wrong', c: 'wrong', d: 'right', e: 'right', f: 'right', g: 'right' } as const;
    for (let i = 0; i < 7; i++) {
      expect(run.position).toBe(i + 1);
      run = play(run, outcomes[currentCard(run)!.thai as keyof typeof outcomes]);
    }
    expect([run.position, run.passSize, run.complete]).toEqual([1, 2, false]);
    expect(run.streaks).toMatchObject({ a: 1, b: 1, c: 1, d: 1 });
    run = play(run, 'right');
    run = play(run, 'right');
    expect(run.complete).toBe(true);
    expect([run.streaks.b, run.streaks.c]).toEqual([2, 2]);
  });

  it('ignores every input while the card changes', () => {
    const answered = answer(flip(startRun(deckOf(['a', 'b']), false)), 'right')!;
    const locked = answered.run;
    expect(locked.locked).toBe(true);
    // The answered card stays on show while it leaves.
    expect([currentCard(locked)?.thai, locked.leaving]).toEqual(['a', 'right']);
    expect(answer(locked, 'wrong')).toBeNull();
    expect(flip(locked)).toBe(locked);
    const dealt = advance(locked, () => 0);
    expect([currentCard(dealt)?.thai, dealt.locked, dealt.flipped]).toEqual(['b', true, false]);
    expect(flip(dealt)).toBe(dealt);
    expect(flip(unlock(dealt)).flipped).toBe(true);
  });

  it('answers only a flipped card, and marks learned only review cards', () => {
    const run = startRun(deckOf(['a', 'r'], { r: 3 }, ['r']), false);
    expect(answer(run, 'right')).toBeNull();
    expect(answer(flip(run), 'learned')).toBeNull();
    const next = play(run, 'wrong');
    const learned = answer(flip(next), 'learned')!;
    expect(learned.result).toEqual({ word: 'r', outcome: 'learned', streak: 9 });
    expect(learned.run.retry.map(({ thai }) => thai)).toEqual(['a']);
  });

  it('checks typing against the Thai, lets a wrong typing be overruled, and records it right', () => {
    let run = startRun(deckOf(['ไป ไหน'], { 'ไป ไหน': 2 }), true);
    expect(flip(run)).toBe(run);
    run = checkTyping(type(run, '  ไป   ไหน '));
    expect(run.writeResult).toBe('right');
    run = startRun(deckOf(['ไป ไหน'], { 'ไป ไหน': 2 }), true);
    run = checkTyping(type(run, 'ไปไหม'));
    expect(run.writeResult).toBe('wrong');
    expect(continueWriting(run)!.result.outcome).toBe('wrong');
    expect(continueWriting(toggleMarkedCorrect(run))!.result).toEqual({ word: 'ไป ไหน', outcome: 'right', streak: 3 });
  });
});
