// A typed query as the search reads it: its normalised text, its words without stop words, and
// the needles each field is matched against, the whole query weighing most.
import { compactSearchText, normalizeSearchText } from '../../content';

export interface SearchNeedle {
  text: string;
  compact: string;
  weight: number;
}

export interface ParsedSearchQuery {
  text: string;
  /** The distinct words longer than one letter that are not stop words. */
  words: string[];
  needles: SearchNeedle[];
  /** The query as typed, tone marks kept, when it has any: a romanization typed with its tones. */
  toned: string | null;
}

const SEPARATOR_RUNS = /[\s\-_'’`.,/()[\]{}:;!?]+/u;
const TONE_MARKS = /[\u0300-\u036f]/u;

// Words people put around what they look for, in the languages of the settings keywords.
export const STOP_WORDS: ReadonlySet<string> = new Set([
  'a', 'an', 'and', 'are', 'can', 'do', 'does', 'for', 'find', 'how', 'i', 'in', 'is', 'me', 'of', 'please', 'say',
  'search', 'show', 'thai', 'the', 'to', 'what', 'word', 'comment', 'dire', 'en', 'est', 'le', 'la', 'les', 'mot',
  'pour', 'como', 'dizer', 'em', 'o', 'palavra', 'por', 'favor',
]);

/** Null when the query is only spaces and punctuation. */
export function parseSearchQuery(raw: string): ParsedSearchQuery | null {
  const text = normalizeSearchText(raw);
  const compact = compactSearchText(text);
  if (compact === '') return null;
  const words = [...new Set(text.split(SEPARATOR_RUNS))].filter((word) => [...word].length > 1 && !STOP_WORDS.has(word));
  const others = words.filter((word) => word !== text);
  const weight = 0.75 / Math.sqrt(Math.max(1, others.length));
  return {
    text,
    toned: TONE_MARKS.test(raw.normalize('NFD')) ? raw.normalize('NFC').toLowerCase().trim() : null,
    words,
    needles: [{ text, compact, weight: 1 }, ...others.map((word) => ({ text: word, compact: compactSearchText(word), weight }))],
  };
}

/** What results mark: the trimmed query, then its space-separated pieces longer than one letter. */
export function highlightTerms(raw: string): string[] {
  const trimmed = raw.trim();
  if (trimmed === '') return [];
  return [trimmed, ...trimmed.split(/\s+/u).filter((piece) => [...piece].length > 1)];
}
