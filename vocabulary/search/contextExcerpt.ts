// The part of a context line that results show: from the earliest highlight term, with some of
// the text before it, so that a match deep in a long line stays in view.

export interface Excerpt {
  text: string;
  /** The marked term's place in `text`, or null when no term occurs. */
  mark: { start: number; end: number } | null;
}

const SHOWN_BEFORE_CUT = 40;
const KEPT_BEFORE_TERM = 20;
const ELLIPSIS = '…';

export function contextExcerpt(text: string, terms: readonly string[]): Excerpt {
  const lower = text.toLowerCase();
  let found: { start: number; length: number } | null = null;
  for (const term of terms) {
    if (term === '') continue;
    const start = lower.indexOf(term.toLowerCase());
    if (start < 0) continue;
    if (!found || start < found.start || (start === found.start && term.length > found.length)) found = { start, length: term.length };
  }
  if (!found) return { text, mark: null };
  if (found.start <= SHOWN_BEFORE_CUT) return { text, mark: { start: found.start, end: found.start + found.length } };
  const cut = found.start - KEPT_BEFORE_TERM;
  const start = ELLIPSIS.length + KEPT_BEFORE_TERM;
  return { text: ELLIPSIS + text.slice(cut), mark: { start, end: start + found.length } };
}

const THAI = /[\u0e00-\u0e7f]/u;

export const containsThai = (text: string) => THAI.test(text);
