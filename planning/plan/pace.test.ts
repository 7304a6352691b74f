import { describe, expect, it } from 'vitest';
import { initialWheelPace, PACE_OPTIONS, paceToMonths, recommendedPace } from './pace';

describe('paceToMonths', () => {
  it.each([
    ['1.5y', 18],
    ['3w', 0.7],
    ['6', 6],
    ['1w', 7 / 30],
    [' 2y ', 24],
    ['.5y', 6],
  ])('%s is %d months', (pace, months) => {
    expect(paceToMonths(pace)).toBeCloseTo(months, 9);
  });

  it.each([['none'], [''], ['soon'], ['-3'], ['3m'], ['1..5y'], [undefined], [6]])('%o has no months', (pace) => {
    expect(paceToMonths(pace)).toBeNull();
  });
});

describe('recommended pace', () => {
  it.each([
    ['six months without answers', {}, '6'],
    // 2 - 0.5 = 1.5, × 0.75 = 1.125: as near to "4w" (1) as to "5w" (1.25), the earlier wins
    ['a beginner visitor after survival', { learningGoal: 'survival', speakingLevel: 'beginner', readingLevel: 'none', reason: 'visiting' }, '4w'],
    // 4 - 1.5 - 1.5 = 1
    ['intermediate personal learner', { learningGoal: 'personal', speakingLevel: 'intermediate', readingLevel: 'intermediate' }, '4w'],
    // 2 - 3 - 3 is below the floor of half a month
    ['an expert after survival', { learningGoal: 'survival', speakingLevel: 'expert', readingLevel: 'expert' }, '2w'],
    // (12 + 1) × 1.1 = 14.3
    ['a devoted expert living in Thailand', { learningGoal: 'expert', writingInterest: 'invested', reason: 'living' }, '12'],
    // 8 × 1.1 = 8.8
    ['fluency for a partner', { learningGoal: 'fluent', reason: 'dating' }, '9'],
  ] as const)('%s: %s', (_name, choices, pace) => {
    expect(recommendedPace(choices)).toBe(pace);
  });

  it('opens the wheel on the chosen pace, else on the recommendation', () => {
    expect(initialWheelPace({ pace: '2y', learningGoal: 'survival' })).toBe('2y');
    expect(initialWheelPace({ pace: 'none', learningGoal: 'expert' })).toBe('12');
    // Two months is nearer "6w" (1.5 on the wheel) than "3".
    expect(initialWheelPace({ pace: '13', learningGoal: 'survival' })).toBe('6w');
  });

  it('offers 22 positions in ascending order', () => {
    const months = PACE_OPTIONS.map((option) => paceToMonths(option.value)!);
    expect(months).toHaveLength(22);
    expect(months).toEqual([...months].sort((a, b) => a - b));
    expect(PACE_OPTIONS.filter((option) => option.major).map((option) => option.value)).toEqual(['1w', '4w', '3', '6', '12', '2y', '5y', '10y']);
  });
});
