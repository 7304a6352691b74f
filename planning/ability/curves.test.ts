import { describe, expect, it } from 'vitest';
import { cefrOf, descriptionLevel, wordsToScore } from './curves';

describe('the curves', () => {
  it.each([
    [0, 'A0', 'low'],
    [4, 'A0', 'mid'],
    [8, 'A0', 'high'],
    [9, 'A1', 'low'],
    [35, 'A2', 'high'],
    [36, 'B1', 'low'],
    [100, 'C2', 'high'],
  ])('score %i is %s %s', (score, level, subLevel) => {
    expect(cefrOf(score)).toEqual({ level, subLevel });
  });

  it.each([
    [0, 0],
    [149, 8],
    [150, 9],
    [800, 21],
    [1800, 36],
    [3500, 51],
    [6500, 68],
    [10_000, 85],
    [30_000, 100],
  ])('%i known words score %i', (words, score) => {
    expect(wordsToScore(words)).toBe(score);
  });

  it('bands speaking more strictly than the script skills', () => {
    expect([descriptionLevel(24, 'speaking'), descriptionLevel(24, 'reading'), descriptionLevel(85, 'listening'), descriptionLevel(79, 'writing')]).toEqual([1, 2, 5, 4]);
  });
});
