import { describe, expect, it } from 'vitest';
import { isKnownStreak, isLearnedStreak, makeScheduleEntry, nextReviewAt, nextStreak, streakCategory } from './streaks';

describe('the streak rule', () => {
  it.each([
    [undefined, true, 1],
    [0, true, 1],
    [2, true, 3],
    [8, true, 9],
    [12, true, 13],
    [undefined, false, 1],
    [0, false, 1],
    [5, false, 1],
    [9, false, 1],
    [2.7, true, 3],
    [-4, true, 1],
  ])('from %s, a %s answer gives %i', (current, right, expected) => {
    expect(nextStreak(current, right)).toBe(expected);
  });
});

describe('what a streak means', () => {
  it.each([
    [undefined, 'new', false, false],
    [0, 'new', false, false],
    [1, 'learning', false, false],
    [2, 'almost', true, false],
    [3, 'mastered', true, false],
    [8, 'mastered', true, false],
    [9, 'mastered', true, true],
    [15, 'mastered', true, true],
    [1.9, 'learning', false, false],
  ] as const)('streak %s is %s, known %s, learned %s', (streak, category, known, learned) => {
    expect(streakCategory(streak)).toBe(category);
    expect(isKnownStreak(streak)).toBe(known);
    expect(isLearnedStreak(streak)).toBe(learned);
  });

  it('counts anything but a number as no streak', () => {
    expect(isLearnedStreak('12')).toBe(false);
    expect(isLearnedStreak(Number.NaN)).toBe(false);
  });
});

describe('the next review time', () => {
  const now = 1_700_000_000;
  it.each([
    [0, 14_400],
    [1, 28_800],
    [2, 86_400],
    [3, 259_200],
    [4, 604_800],
    [5, 1_209_600],
    [6, 2_592_000],
    [7, 7_776_000],
    [8, 15_552_000],
    [9, 15_552_000],
    [12, 15_552_000],
    [-3, 14_400],
  ])('streak %i is due %i s later', (streak, interval) => {
    expect(nextReviewAt(streak, now)).toBe(now + interval);
  });
});

describe('a stored entry', () => {
  it('holds a whole streak of at least 0 and a whole due time, or null', () => {
    expect(makeScheduleEntry('2.5', 3.8, 1_700_000_000.9)).toEqual({ lessonId: '2.5', streak: 3, dueAt: 1_700_000_000 });
    expect(makeScheduleEntry('2.5', -2, -10)).toEqual({ lessonId: '2.5', streak: 0, dueAt: 0 });
    expect(makeScheduleEntry('custom-1', 9, null)).toEqual({ lessonId: 'custom-1', streak: 9, dueAt: null });
    expect(makeScheduleEntry('custom-1', 4, Number.POSITIVE_INFINITY).dueAt).toBeNull();
  });
});
