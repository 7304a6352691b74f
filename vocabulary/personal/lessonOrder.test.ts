import { describe, expect, it } from 'vitest';
import { nextLessonNumber, sortCustomLessons, type TimedLesson } from './lessonOrder';

const ids = (...list: string[]) => list.map((id) => ({ id }));

describe('personal lesson numbers', () => {
  it.each([
    [ids('custom-2', 'custom-7'), 8],
    [ids('custom-10', 'custom-9', 'review'), 11],
    [ids('old-lesson', 'another'), 3],
    [[], 1],
  ])('after %j comes %i', (lessons, next) => {
    expect(nextLessonNumber(lessons)).toBe(next);
  });
});

describe('the order of personal lessons', () => {
  it.each([
    ['by number, whatever the times', { id: 'custom-10', generatedAt: 1_000 }, { id: 'custom-2', generatedAt: 9_000 }, 'custom-2'],
    ['by time without numbers', { id: 'imported-b', generatedAt: 5_000 }, { id: 'imported-a', generatedAt: 3_000 }, 'imported-a'],
    ['by time when the numbers are equal', { id: 'custom-4', generatedAt: 8_000 }, { id: 'custom-4', generatedAt: 2_000 }, 'custom-4@2000'],
    ["by each one's time or number when only one has a time", { id: 'imported', generatedAt: 2_000 }, { id: 'custom-3' }, 'custom-3'],
    ['in store order when nothing tells them apart', { id: 'first' }, { id: 'second', generatedAt: 0 }, 'first'],
  ] as Array<[string, TimedLesson, TimedLesson, string]>)('%s', (_, a, b, first) => {
    const [head] = sortCustomLessons([a, b]);
    expect(first.includes('@') ? `${head!.id}@${head!.generatedAt}` : head!.id).toBe(first);
  });
});
