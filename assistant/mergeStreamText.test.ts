import { describe, expect, it } from 'vitest';
import { mergeStreamText } from './mergeStreamText';

describe('mergeStreamText', () => {
  it.each([
    ['an empty piece leaves the text', 'abc', '', 'abc'],
    ['the first piece becomes the text', '', 'abc', 'abc'],
    ['a cumulative piece replaces the text', '{"a":', '{"a": 1', '{"a": 1'],
    ['a piece the text already starts with is not added again', '{"a": 1', '{"a":', '{"a": 1'],
    ['a repeated whole piece is not doubled', '{"a": 1}', '{"a": 1}', '{"a": 1}'],
    ['a delta is appended', '{"a": ', '1}', '{"a": 1}'],
  ])('%s', (_, textSoFar, piece, expected) => {
    expect(mergeStreamText(textSoFar, piece)).toBe(expected);
  });

  it('assembles cumulative and delta pieces to the same text', () => {
    const deltas = ['{"title": "ตลาด', 'นัด", ', '"lines": ["สวัสดี"', ']}'];
    const cumulative = deltas.map((_, index) => deltas.slice(0, index + 1).join(''));
    expect(cumulative.reduce(mergeStreamText, '')).toBe(deltas.join(''));
    expect(deltas.reduce(mergeStreamText, '')).toBe(deltas.join(''));
  });
});
