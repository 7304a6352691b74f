import { describe, expect, it } from 'vitest';
import type { Lesson } from '../lesson';
import type { ReviewEntry } from '../../learner';
import { buildDeck, type DeckRequest } from './deck';

const NOW = 1_700_000_000;

function lesson(id: string, ...thai: string[]): Lesson {
  return {
    id,
    title: { en: id },
    vocabulary: thai.map((word) => ({ thai: word, phonetic: word, translations: { en: word }, audioUrl: '' })),
    worksheet: [],
    listeningSpeaking: null,
  };
}

const current = lesson('1.3', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i');
const other = lesson('1.1', 'r1', 'r2', 'r3', 'r4', 'r5');
const units = [{ lessons: [other, current] }];
const due = (lessonId: string, streak = 2): ReviewEntry => ({ lessonId, streak, dueAt: NOW - 60 });
const fiveDue = Object.fromEntries(['r1', 'r2', 'r3', 'r4', 'r5'].map((word) => [word, due('1.1')]));
const mastered = Object.fromEntries(['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((word) => [word, { lessonId: '1.3', streak: 3, dueAt: NOW + 9999 }]));

const deckOf = (request: Partial<DeckRequest>) =>
  buildDeck({ lesson: current, starredOnly: false, schedule: {}, units, customLessons: [], starred: [], now: NOW, random: () => 0.42, ...request });

describe('deck building', () => {
  it.each([
    { name: 'new lesson: 7 of its 9 words', request: {}, size: 7, review: 0, from: 'abcdefghi' },
    { name: 'five due elsewhere: 3 review cards and 4 lesson words', request: { schedule: fiveDue }, size: 7, review: 3, from: 'abcdefghi' },
    { name: 'mastered words left out', request: { schedule: mastered }, size: 2, review: 0, from: 'hi' },
    { name: 'all mastered: every word is a candidate again', request: { lesson: lesson('1.3', 'a', 'b'), schedule: mastered }, size: 2, review: 0, from: 'ab' },
    { name: 'starred only: starred words, no review cards', request: { schedule: fiveDue, starredOnly: true, starred: ['b', 'e', 'r1'] }, size: 2, review: 0, from: 'be' },
    { name: 'review lesson: due words only, at most 7', request: { lesson: lesson('review'), schedule: fiveDue }, size: 5, review: 5, from: '' },
  ])('$name', ({ request, size, review, from }) => {
    const deck = deckOf(request);
    expect(deck.cards).toHaveLength(size);
    expect(deck.reviewLessons.size).toBe(review);
    const lessonCards = deck.cards.filter(({ thai }) => !deck.reviewLessons.has(thai));
    expect(lessonCards.every(({ thai }) => from.includes(thai))).toBe(true);
    expect(new Set(deck.cards.map(({ thai }) => thai)).size).toBe(size);
    for (const [word, lessonId] of deck.reviewLessons) expect([word, lessonId]).toEqual([word, '1.1']);
  });

  it('takes starred due words first and snapshots each card streak', () => {
    const deck = deckOf({ schedule: { ...fiveDue, r5: due('1.1', 1), a: { lessonId: '1.3', streak: 1, dueAt: NOW + 100 } }, starred: ['r5'] });
    expect(deck.reviewLessons.has('r5')).toBe(true);
    expect(deck.streaks.r5).toBe(1);
    expect(Object.keys(deck.streaks)).toHaveLength(7);
  });

  it('never deals a due word twice when this lesson also teaches it', () => {
    const sharing = lesson('1.3', 'a', 'r1');
    const deck = deckOf({ lesson: sharing, schedule: fiveDue });
    expect(deck.cards.filter(({ thai }) => thai === 'r1')).toHaveLength(1);
    expect(deck.reviewLessons.has('r1')).toBe(false);
  });
});
