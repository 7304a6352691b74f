import { describe, expect, it } from 'vitest';
import { JUMBLED } from '../testing/worksheetItems';
import { moveToken, placedWords, placeToken, returnToken, solvedJumbled, startJumbled } from './jumbledSentence';

const [plain, repeated] = JUMBLED.sentences as [(typeof JUMBLED.sentences)[0], (typeof JUMBLED.sentences)[0]];
const reverse = () => 0;

describe('a jumbled sentence being built', () => {
  it('starts from the source word bank when it fits, else from the words shuffled', () => {
    expect(startJumbled(repeated, reverse)).toEqual({ tokens: ['ครับ', 'ดี', 'ดี'], bank: [0, 1, 2], placed: [] });
    expect(startJumbled({ ...repeated, tokens: ['ดี'] }, reverse).tokens).toEqual(['ดี', 'ครับ', 'ดี']);
    expect(startJumbled(plain, reverse).tokens.slice().sort()).toEqual([...plain.correctOrder].sort());
  });

  it('keeps a repeated word as two tokens: the bank always holds exactly the tokens not placed', () => {
    let state = startJumbled(repeated, reverse);
    state = placeToken(state, 1);
    state = placeToken(state, 2);
    expect([placedWords(state), state.bank]).toEqual([['ดี', 'ดี'], [0]]);
    state = returnToken(state, 1);
    expect([placedWords(state), state.bank]).toEqual([['ดี'], [0, 1]]);
    state = placeToken(state, 0);
    state = placeToken(state, 1, 0);
    expect(placedWords(state)).toEqual(['ดี', 'ดี', 'ครับ']);
    expect(state.bank).toEqual([]);
  });

  it('moves a placed token before another, or to the end', () => {
    let state = startJumbled(repeated, reverse);
    for (const token of [0, 1, 2]) state = placeToken(state, token);
    expect(placedWords(moveToken(state, 0, null))).toEqual(['ดี', 'ดี', 'ครับ']);
    expect(moveToken(state, 2, 0).placed).toEqual([2, 0, 1]);
    expect(moveToken(state, 1, 1)).toBe(state);
  });

  it('ignores tokens that are not where the move starts', () => {
    const state = startJumbled(repeated, reverse);
    expect(returnToken(state, 0)).toBe(state);
    expect(placeToken(placeToken(state, 0), 0).placed).toEqual([0]);
  });

  it('builds the solved sentence from its tokens, each repeated word its own token', () => {
    const solved = solvedJumbled(startJumbled(repeated, reverse), repeated.correctOrder);
    expect(solved).toEqual({ tokens: ['ครับ', 'ดี', 'ดี'], bank: [], placed: [1, 2, 0] });
  });
});
