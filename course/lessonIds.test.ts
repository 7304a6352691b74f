import { describe, expect, it } from 'vitest';
import { compareLessonIds, CUSTOM_LESSON_ID, sortLessons, unitOfLessonId } from './lessonIds';

describe('unitOfLessonId', () => {
  it.each([
    ['1.0', 1],
    ['6.10', 6],
    ['12.3', 12],
    ['1.99', 1],
    ['my-name', null],
    ['review', null],
    ['custom-3', null],
    ['.5', null],
    ['1', null],
    ['a1.2', null],
  ])('%j → %j', (id, unit) => {
    expect(unitOfLessonId(id)).toBe(unit);
  });
});

describe('lesson order', () => {
  it('sorts by unit, then by lesson number as a number, with other lessons last', () => {
    const ids = ['2.10', 'review', '1.21', '2.9', 'custom-1', '1.3', '6.10', '6.9', '1.0'];
    expect(sortLessons(ids.map((id) => ({ id }))).map(({ id }) => id)).toEqual([
      '1.0', '1.3', '1.21', '2.9', '2.10', '6.9', '6.10', 'custom-1', 'review',
    ]);
    expect(compareLessonIds('2.9', '2.10')).toBeLessThan(0);
    expect(compareLessonIds('6.10', '6.10')).toBe(0);
  });
});

describe('personal lesson identifiers', () => {
  it.each([
    ['custom-0', true],
    ['custom-123', true],
    ['custom-', false],
    ['custom-1a', false],
    ['custom-1 ', false],
    ['custom-1/../x', false],
    ['xcustom-1', false],
    ['custom-١', false],
  ])('%j accepted: %j', (id, accepted) => {
    expect(CUSTOM_LESSON_ID.test(id)).toBe(accepted);
  });
});
