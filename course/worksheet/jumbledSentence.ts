// A jumbled sentence being built: the word bank and the sentence line hold positions in the
// sentence's token list, so a word that occurs twice is two separate tokens everywhere. The bank
// always holds exactly the tokens not yet placed.
import type { JumbledSentence } from '../lesson';
import { shuffled, type Random } from './shuffle';

export interface JumbledState {
  /** The tokens in the order the bank first showed them. */
  tokens: readonly string[];
  /** Positions in `tokens`, in bank order. */
  bank: readonly number[];
  /** Positions in `tokens`, in sentence order. */
  placed: readonly number[];
}

const positions = (count: number) => Array.from({ length: count }, (_, index) => index);

/** The source's word bank when it fits the sentence, else its words shuffled. */
export function startJumbled(sentence: JumbledSentence, random: Random): JumbledState {
  const tokens = sentence.tokens && sentence.tokens.length === sentence.correctOrder.length ? [...sentence.tokens] : shuffled(sentence.correctOrder, random);
  return { tokens, bank: positions(tokens.length), placed: [] };
}

/** The sentence already built in the right order, with an empty bank. */
export function solvedJumbled(state: JumbledState, correctOrder: readonly string[]): JumbledState {
  const unused = [...state.bank, ...state.placed];
  const placed: number[] = [];
  for (const word of correctOrder) {
    const at = unused.findIndex((token) => state.tokens[token] === word);
    if (at === -1) return state;
    placed.push(unused.splice(at, 1)[0]!);
  }
  return { tokens: state.tokens, bank: unused, placed };
}

export function placedWords(state: JumbledState): string[] {
  return state.placed.map((token) => state.tokens[token]!);
}

/** Moves a bank token into the sentence, before the placed token at `before` (default: at the end). */
export function placeToken(state: JumbledState, token: number, before: number = state.placed.length): JumbledState {
  if (!state.bank.includes(token)) return state;
  const placed = [...state.placed];
  placed.splice(Math.min(before, placed.length), 0, token);
  return { ...state, bank: state.bank.filter((other) => other !== token), placed };
}

/** Returns a placed token to the end of the bank. */
export function returnToken(state: JumbledState, token: number): JumbledState {
  if (!state.placed.includes(token)) return state;
  return { ...state, placed: state.placed.filter((other) => other !== token), bank: [...state.bank, token] };
}

/** Moves a placed token to stand before the placed token `target` (or to the end when target is null). */
export function moveToken(state: JumbledState, token: number, target: number | null): JumbledState {
  if (!state.placed.includes(token) || token === target) return state;
  const placed = state.placed.filter((other) => other !== token);
  const at = target === null ? placed.length : placed.indexOf(target);
  placed.splice(at === -1 ? placed.length : at, 0, token);
  return { ...state, placed };
}
