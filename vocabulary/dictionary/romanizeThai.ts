// Offline romanization of any Thai text from the dictionary's headwords: the platform's word
// breaker cuts the text, and the headwords join its pieces into the longest words they know or
// cut a piece it could not place. Words the dictionary lacks stay in Thai and are reported.
import { bestPieces, clusterBoundaries } from './thaiClusters';
import { isThaiSegment, segmentThaiWords } from './thaiSegments';

/** Headwords (NFC, Thai script only) with their first romanization, and the longest one's length. */
export interface HeadwordTable {
  romanizations: ReadonlyMap<string, string>;
  longest: number;
}

export interface RomanizedWord {
  thai: string;
  /** Null when the dictionary does not know the word. */
  romanization: string | null;
}

export interface ThaiRomanization {
  /** The text with each known Thai word romanized and the others left in Thai. */
  text: string;
  /** The Thai words in order. */
  words: RomanizedWord[];
  /** The Thai words left in Thai, each once, in order. */
  unknown: string[];
}

const REPEAT_MARK = 'ๆ';
const REPEAT_SPLIT = /(ๆ)/u;
const THAI_DIGITS = /^[๐-๙]+$/u;
const thaiDigitsToLatin = (digits: string) => digits.replace(/[๐-๙]/gu, (digit) => String(digit.charCodeAt(0) - 0x0e50));

/** The headword table from (word, romanization) rows, rank first; other pronunciations are dropped. */
export function headwordTable(rows: Iterable<{ word: string; romanization: string }>): HeadwordTable {
  const romanizations = new Map<string, string>();
  let longest = 0;
  for (const { word, romanization } of rows) {
    const first = romanization.split(' / ')[0]!.trim();
    if (first === '' || !isThaiSegment(word) || romanizations.has(word)) continue;
    romanizations.set(word, first);
    longest = Math.max(longest, word.length);
  }
  return { romanizations, longest };
}

/**
 * A piece the word breaker made that is no headword, cut into headwords of two letters or more,
 * leaving the fewest letters over; letters left over next to each other stay one unknown word.
 */
function cutPiece(piece: string, { romanizations, longest }: HeadwordTable): RomanizedWord[] {
  const isKnown = (from: number, to: number) => to - from > 1 && romanizations.has(piece.slice(from, to));
  const words: RomanizedWord[] = [];
  for (const { from, to, known } of bestPieces(clusterBoundaries(piece), longest, isKnown)) {
    const thai = piece.slice(from, to);
    const last = words.at(-1);
    if (!known && last && last.romanization === null) last.thai += thai;
    else words.push({ thai, romanization: known ? romanizations.get(thai)! : null });
  }
  return words;
}

/** The words of a run of Thai segments: at each one the longest run of whole segments that is a headword. */
function wordsOfRun(segments: readonly string[], table: HeadwordTable): RomanizedWord[] {
  const { romanizations, longest } = table;
  const words: RomanizedWord[] = [];
  for (let i = 0; i < segments.length; ) {
    let joined = '';
    let match: { end: number; thai: string } | null = null;
    for (let j = i; j < segments.length && joined.length + segments[j]!.length <= longest; j++) {
      joined += segments[j];
      if (romanizations.has(joined)) match = { end: j + 1, thai: joined };
    }
    if (match) {
      words.push({ thai: match.thai, romanization: romanizations.get(match.thai)! });
      i = match.end;
      continue;
    }
    const segment = segments[i]!;
    if (segment === REPEAT_MARK) words.push({ thai: segment, romanization: null });
    else if (THAI_DIGITS.test(segment)) words.push({ thai: segment, romanization: thaiDigitsToLatin(segment) });
    else words.push(...cutPiece(segment, table));
    i += 1;
  }
  return words;
}

/** Romanizes `text` with the headwords of `table`. */
export function romanizeWith(table: HeadwordTable, text: string): ThaiRomanization {
  // The repetition mark repeats the word before it, even where the breaker joined the two.
  const segments = segmentThaiWords(text.normalize('NFC')).flatMap((segment) => segment.split(REPEAT_SPLIT).filter((part) => part !== ''));
  const parts: (string | RomanizedWord)[] = [];
  for (let i = 0; i < segments.length; ) {
    if (!isThaiSegment(segments[i]!)) {
      parts.push(segments[i++]!);
      continue;
    }
    const run: string[] = [];
    while (i < segments.length && isThaiSegment(segments[i]!)) run.push(segments[i++]!);
    parts.push(...wordsOfRun(run, table));
  }

  const words: RomanizedWord[] = [];
  let romanized = '';
  let afterThaiWord = false;
  for (const part of parts) {
    if (typeof part === 'string') {
      romanized += part;
      afterThaiWord = false;
      continue;
    }
    if (part.thai === REPEAT_MARK) part.romanization = words.at(-1)?.romanization ?? null;
    romanized += (afterThaiWord ? ' ' : '') + (part.romanization ?? part.thai);
    afterThaiWord = true;
    words.push(part);
  }
  const unknown = [...new Set(words.filter((word) => word.romanization === null).map((word) => word.thai))];
  return { text: romanized, words, unknown };
}
