import { describe, expect, it } from 'vitest';
import { FILL_IN, JUMBLED, MATCHING, MULTIPLE_CHOICE } from '../testing/worksheetItems';
import { gradeItem } from './grading';

describe('gradeItem', () => {
  it.each([
    ['every pair linked to its own answer', { 0: 0, 1: 1, 2: 2 }, [true, true, true]],
    ['two pairs with the same answer text swapped: identity, not text, counts', { 0: 0, 1: 2, 2: 1 }, [true, false, false]],
    ['nothing linked', {}, [false, false, false]],
  ])('matching: %s', (_, links, results) => {
    expect(gradeItem(MATCHING, links)).toEqual({ type: 'MATCHING', results });
  });

  it.each([
    ['right and wrong choices', [0, 2], [true, false]],
    ['an unanswered question', [null, 1], [false, true]],
  ])('multiple choice: %s', (_, choices, results) => {
    expect(gradeItem(MULTIPLE_CHOICE, choices)).toEqual({ type: 'MULTIPLE_CHOICE', results });
  });

  it.each([
    ['the expected answers', ['เป็น', 'เรา', 'ใกล้ ไกล'], [true, true, true]],
    ['the other alternative, with blanks around it', [' เป็น ', ' พวกเรา ', 'ใกล้ ไกล'], [true, true, true]],
    ['both alternatives as typed in the source are not an answer', ['เป็น', 'เรา/พวกเรา', 'ใกล้ ไกล'], [true, false, true]],
    ['two answers run together without their blank', ['เป็น', 'เรา', 'ใกล้ไกล'], [true, true, false]],
    ['two blanks between the words', ['เป็น', 'เรา', 'ใกล้  ไกล'], [true, true, false]],
    ['empty blanks', ['', '', ''], [false, false, false]],
    ['a missing answer', ['เป็น'], [true, false, false]],
  ])('fill in the blank: %s', (_, texts, results) => {
    expect(gradeItem(FILL_IN, texts)).toEqual({ type: 'FILL_IN_THE_BLANK', results });
  });

  it('fill in the blank: never accepts an empty alternative, and compares exactly', () => {
    const item = { ...FILL_IN, sentences: [{ start: {}, correctAnswer: 'ดี//ครับ', end: {} }, { start: {}, correctAnswer: 'Khrap', end: {} }] };
    expect(gradeItem(item, ['', 'khrap']).results).toEqual([false, false]);
    expect(gradeItem(item, ['ครับ', 'Khrap']).results).toEqual([true, true]);
  });

  it.each([
    ['the right order, a repeated word included', [['เขา', 'เป็น', 'เพื่อน'], ['ดี', 'ดี', 'ครับ']], [true, true]],
    ['a wrong order', [['เป็น', 'เขา', 'เพื่อน'], ['ดี', 'ครับ', 'ดี']], [false, false]],
    ['an unfinished sentence', [['เขา', 'เป็น'], []], [false, false]],
  ])('jumbled sentence: %s', (_, placed, results) => {
    expect(gradeItem(JUMBLED, placed)).toEqual({ type: 'JUMBLED_SENTENCE', results });
  });
});
