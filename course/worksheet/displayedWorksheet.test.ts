import { describe, expect, it } from 'vitest';
import type { Lesson } from '../lesson';
import { FILL_IN, JUMBLED, MATCHING, MULTIPLE_CHOICE, NOTE, worksheetLesson } from '../testing/worksheetItems';
import { displayWorksheet, earlierExercises } from './displayedWorksheet';
import { scoreSummary } from './scoreSummary';

/** Answers the given numbers in turn (each in [0, 1)). */
const sequence = (...values: number[]) => {
  let at = 0;
  return () => values[at++ % values.length]!;
};

const summaryOnly = (id: string): Lesson => ({ ...worksheetLesson(id), worksheet: [] });

describe('the review item', () => {
  const earlier = [worksheetLesson('1.0', [NOTE, MATCHING]), worksheetLesson('1.2', [JUMBLED]), summaryOnly('1.1'), worksheetLesson('2.0', [FILL_IN])];

  it.each([
    ['a lesson later in the course draws from the full lessons before it, notes left out', '1.10', [MATCHING, JUMBLED]],
    ['a later unit draws from the earlier units', '2.1', [MATCHING, JUMBLED, FILL_IN]],
    ['the first lesson of the course has none', '1.0', []],
    ['the lesson itself and later ones never count', '1.2', [MATCHING]],
    ['personal and special lessons have none', 'custom-3', []],
    ['nor does the review lesson', 'review', []],
  ])('%s', (_, id, expected) => {
    expect(earlierExercises(id, earlier)).toEqual(expected);
  });

  it('is slipped in before a random exercise and maps to no lesson position', () => {
    const lesson = worksheetLesson('1.3', [NOTE, MULTIPLE_CHOICE, NOTE, FILL_IN]);
    const shown = displayWorksheet(lesson, earlier, sequence(0.99, 0.99));
    expect(shown.map(({ item, lessonPosition }) => [item.type, lessonPosition])).toEqual([
      ['CULTURAL_NOTE', 0],
      ['MULTIPLE_CHOICE', 1],
      ['CULTURAL_NOTE', 2],
      ['JUMBLED_SENTENCE', null],
      ['FILL_IN_THE_BLANK', 3],
    ]);
    expect(displayWorksheet(lesson, earlier, sequence(0, 0)).map(({ lessonPosition }) => lessonPosition)).toEqual([0, null, 1, 2, 3]);
  });

  it('is appended to a worksheet without exercises, and absent with nothing to draw from', () => {
    expect(displayWorksheet(worksheetLesson('1.5', [NOTE]), earlier, sequence(0)).map(({ lessonPosition }) => lessonPosition)).toEqual([0, null]);
    expect(displayWorksheet(worksheetLesson('1.5', [NOTE, MATCHING]), [], Math.random).map(({ lessonPosition }) => lessonPosition)).toEqual([0, 1]);
  });
});

describe('the score summary', () => {
  const shown = displayWorksheet(worksheetLesson('1.3', [NOTE, MATCHING, MULTIPLE_CHOICE]), [worksheetLesson('1.0', [JUMBLED])], sequence(0, 0));

  it('waits for a checked exercise, and leaves the review item out', () => {
    expect(shown.map(({ lessonPosition }) => lessonPosition)).toEqual([0, null, 1, 2]);
    const review = { type: 'JUMBLED_SENTENCE', results: [true, true] };
    expect(scoreSummary(shown, [null, review, null, null])).toBeNull();
    expect(scoreSummary(shown, [null, review, { type: 'MATCHING', results: [true, false, true] }, null])).toEqual({ correct: 2, total: 3, percent: 67 });
    expect(scoreSummary(shown, [null, review, { type: 'MATCHING', results: [true, true, true] }, { type: 'MULTIPLE_CHOICE', results: [false, true] }])).toEqual({
      correct: 4,
      total: 5,
      percent: 80,
    });
  });
});
