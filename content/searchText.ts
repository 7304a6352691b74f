// Text normalisation shared by the dictionary's data files and its queries: the stored
// `word_norm`, `roman_norm` and `compact_norm` columns were made with exactly these rules.

const COMBINING_MARKS = /[\u0300-\u036f]/g;
const SEPARATORS = /[\s\-_'’`.,/()[\]{}:;!?]+/g;

/** NFKD, combining marks removed, lower case, trimmed. Absent input gives "". */
export function normalizeSearchText(text: unknown): string {
  if (text === undefined || text === null) return '';
  return String(text).normalize('NFKD').replace(COMBINING_MARKS, '').toLowerCase().trim();
}

/** Removes every run of white space and separator punctuation from normalised text. */
export function compactSearchText(normalized: string): string {
  return normalized.replace(SEPARATORS, '');
}
