// Which dictionary word a tap inside unsegmented Thai meant: every piece of the text that could
// be a word is looked up at once, the text is segmented to leave the fewest letters unmatched,
// and only an unambiguous tap gets an answer.
import { normalizeSearchText } from '../../content';
import type { ThaiContext, WordInContext } from './entryTypes';
import { bestPieces, clusterBoundaries, type Piece } from './thaiClusters';

export interface GlossRow {
  word: string;
  word_norm: string;
  romanization: string;
  gloss: string;
}

/** Runs one statement against the dictionary's search database. */
export type RunGlossQuery = (sql: string, values: string[]) => Promise<GlossRow[]>;

const MAX_CONTEXT_LENGTH = 120;
const MAX_WORD_LENGTH = 20;
export const CANDIDATES_PER_STATEMENT = 500;

const hasGloss = (row: GlossRow) => row.gloss.trim() !== '';

/** The rows of every candidate word, in batches of at most 500 per statement. */
async function glossRows(run: RunGlossQuery, candidates: readonly string[]): Promise<GlossRow[]> {
  const rows: GlossRow[] = [];
  for (let at = 0; at < candidates.length; at += CANDIDATES_PER_STATEMENT) {
    const batch = candidates.slice(at, at + CANDIDATES_PER_STATEMENT);
    const sql = `SELECT word, word_norm, romanization, gloss FROM entries WHERE word_norm IN (${batch.map(() => '?').join(',')}) ORDER BY headword_rank, id`;
    rows.push(...(await run(sql, batch)));
  }
  return rows;
}

/**
 * The known piece the tap covers best, or null when the tap is unmatched or split into words.
 * Pieces are weighed from the end of the text backwards; a later one wins only when strictly better.
 */
function tappedPiece(pieces: readonly Piece[], start: number, end: number): Piece | null {
  let chosen: Piece | null = null;
  let chosenOverlap = 0;
  let inside = 0;
  for (const piece of [...pieces].reverse()) {
    const overlap = Math.max(0, Math.min(end, piece.to) - Math.max(start, piece.from));
    if (overlap > 0 && !piece.known) return null;
    if (piece.from >= start && piece.to <= end && ++inside > 1) return null;
    if (overlap === 0) continue;
    const longer = piece.to - piece.from > (chosen ? chosen.to - chosen.from : 0);
    if (overlap > chosenOverlap || (overlap === chosenOverlap && longer)) {
      chosen = piece;
      chosenOverlap = overlap;
    }
  }
  return chosen;
}

export async function lookupInContext(run: RunGlossQuery, { text, start, end }: ThaiContext): Promise<WordInContext | null> {
  if (text.length > MAX_CONTEXT_LENGTH || !(start >= 0 && start < end && end <= text.length)) return null;

  const boundaries = clusterBoundaries(text);
  const candidates = new Set<string>();
  for (let i = 0; i < boundaries.length; i++) {
    for (let j = i + 1; j < boundaries.length && boundaries[j]! - boundaries[i]! <= MAX_WORD_LENGTH; j++) {
      const candidate = normalizeSearchText(text.slice(boundaries[i], boundaries[j]));
      if (candidate !== '') candidates.add(candidate);
    }
  }
  const rows = await glossRows(run, [...candidates]);
  const known = new Set(rows.filter(hasGloss).map((row) => row.word_norm));

  // A single letter counts as a word only when it is exactly what was tapped.
  const isKnown = (from: number, to: number) =>
    (to - from > 1 || (from === start && to === end)) && known.has(normalizeSearchText(text.slice(from, to)));
  const piece = tappedPiece(bestPieces(boundaries, MAX_WORD_LENGTH, isKnown), start, end);
  if (!piece) return null;

  const word = normalizeSearchText(text.slice(piece.from, piece.to));
  const matches = rows.filter((row) => row.word_norm === word && hasGloss(row));
  if (matches.length === 0) return null;
  return {
    thai: matches[0]!.word,
    romanization: matches.find((row) => row.romanization !== '')?.romanization ?? '',
    meanings: matches.map((row) => row.gloss.split('\n')),
  };
}
