// How well an item's fields match a query: each field against every needle, weighted by the
// field's kind; the item scores its best field.
import { compactSearchText, normalizeSearchText } from '../../content';
import type { ParsedSearchQuery, SearchNeedle } from './searchQuery';

export type FieldKind = 'primary' | 'reading' | 'meaning' | 'body';

export const FIELD_WEIGHTS: Readonly<Record<FieldKind, number>> = { primary: 1, reading: 0.9, meaning: 0.85, body: 0.55 };

export type SearchField = readonly [kind: FieldKind, text: string | null | undefined];

export interface FieldsScore {
  score: number;
  /** The raw text of the first field that reached the score. */
  matched: string;
}

// Items are scored on every keystroke; their texts are normalised once.
const MEMO_LIMIT = 100_000;
const normalized = new Map<string, string>();

function normalizedField(text: string): string {
  let value = normalized.get(text);
  if (value === undefined) {
    if (normalized.size >= MEMO_LIMIT) normalized.clear();
    value = normalizeSearchText(text);
    normalized.set(text, value);
  }
  return value;
}

const WORD_START = /[\s\-_'’(/]/u;
// Tones are not searched, so ขาว (white) and ข้าว (rice) both match "khaao"; typed with its tone,
// "khâao" puts rice first.
const SAME_TONES_BONUS = 0.02;
const length = (text: string) => [...text].length;

/** The match of one normalised field text against one needle, with a bonus for covering more of it. */
export function matchNeedle(field: string, needle: SearchNeedle): number {
  let match = 0;
  if (field === needle.text) match = 1.1;
  else if (field.startsWith(needle.text)) match = 0.8;
  else if (length(needle.text) >= 3) {
    const at = field.indexOf(needle.text);
    if (at > 0) match = WORD_START.test(field[at - 1]!) ? 0.7 : 0.6;
    else if (at < 0 && length(needle.compact) >= 3 && compactSearchText(field).includes(needle.compact)) match = 0.55;
  }
  return match === 0 ? 0 : match + 0.1 * Math.min(1, length(needle.text) / length(field));
}

export function scoreSearchFields(query: ParsedSearchQuery, fields: readonly SearchField[]): FieldsScore {
  let best: FieldsScore = { score: 0, matched: '' };
  for (const [kind, raw] of fields) {
    const text = raw ? normalizedField(raw) : '';
    if (text === '') continue;
    let score = Math.max(...query.needles.map((needle) => matchNeedle(text, needle) * needle.weight));
    if (query.words.length > 1 && query.words.every((word) => text.includes(word))) score = Math.max(score, 0.5);
    if (kind === 'reading' && query.toned !== null && raw!.normalize('NFC').toLowerCase().trim() === query.toned) score += SAME_TONES_BONUS;
    score *= FIELD_WEIGHTS[kind];
    if (score > best.score) best = { score, matched: raw! };
  }
  return best;
}

const MEANING_SEPARATORS = /[;/、，]/u;
const PARENTHESISED = /\([^)]*\)/gu;
const LEADING_ARTICLE = /^(to|a|an|the) /iu;

/** A translation as meaning fields: the whole text, then each of its parts without articles. */
export function meaningFields(translation: string): SearchField[] {
  const parts = translation
    .split(MEANING_SEPARATORS)
    .map((part) => part.replace(PARENTHESISED, '').trim().replace(LEADING_ARTICLE, ''))
    .filter((part) => part !== '');
  return [['meaning', translation], ...parts.map((part): SearchField => ['meaning', part])];
}
