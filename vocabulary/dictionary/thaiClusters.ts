// Thai text cut into words without spaces: where a cut may fall (never before a following vowel,
// tone mark or other combining sign, never after a leading vowel เ แ โ ใ ไ), and the cutting
// that leaves the fewest letters outside known words.

const isFollowing = (code: number) => (code >= 0x0e30 && code <= 0x0e3a) || (code >= 0x0e45 && code <= 0x0e4e);
const isLeading = (code: number) => code >= 0x0e40 && code <= 0x0e44;

/** The positions (UTF-16 offsets) where a word may start or end, 0 and the length included. */
export function clusterBoundaries(text: string): number[] {
  const boundaries = [0];
  for (let i = 1; i < text.length; i++) {
    if (!isFollowing(text.charCodeAt(i)) && !isLeading(text.charCodeAt(i - 1))) boundaries.push(i);
  }
  if (text.length > 0) boundaries.push(text.length);
  return boundaries;
}

export interface Piece {
  from: number;
  to: number;
  known: boolean;
}

interface State {
  unmatched: number;
  words: number;
  piece: Piece | null;
  previous: number;
}

/**
 * The pieces, in text order, that cover the text between the first and last boundary with the
 * fewest letters outside known pieces, then the fewest pieces; on a tie the shorter last piece.
 * A piece may span several boundaries only when it is known and at most `longest` long.
 */
export function bestPieces(boundaries: readonly number[], longest: number, isKnown: (from: number, to: number) => boolean): Piece[] {
  const states: State[] = [{ unmatched: 0, words: 0, piece: null, previous: -1 }];
  for (let e = 1; e < boundaries.length; e++) {
    const to = boundaries[e]!;
    let best: State | null = null;
    for (let l = e - 1; l >= 0; l--) {
      const from = boundaries[l]!;
      const nearest = l === e - 1;
      if (!nearest && to - from > longest) break;
      const known = isKnown(from, to);
      if (!nearest && !known) continue;
      const unmatched = states[l]!.unmatched + (known ? 0 : to - from);
      const words = states[l]!.words + 1;
      if (!best || unmatched < best.unmatched || (unmatched === best.unmatched && words < best.words)) {
        best = { unmatched, words, piece: { from, to, known }, previous: l };
      }
    }
    states.push(best!);
  }
  const pieces: Piece[] = [];
  for (let at = states.length - 1; at > 0; at = states[at]!.previous) pieces.unshift(states[at]!.piece!);
  return pieces;
}
