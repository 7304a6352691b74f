// Free-text search by Thai word, romanization or meaning: one statement per raw query, the rows
// merged and scored against every query at once, best first.
import { compactSearchText, normalizeSearchText } from '../../content';
import { searchStatement } from './searchStatement';

export interface SearchRow {
  id: string;
  word: string;
  part_of_speech: string;
  romanization: string;
  translation: string;
  prose_norm: string;
}

/** Runs one statement against the dictionary's search database. */
export type RunSearch = (sql: string, values: string[]) => Promise<SearchRow[]>;

interface Needle {
  normalized: string;
  compact: string;
  terms: string[];
}

const MAX_STATEMENTS = 8;
const SEPARATORS = /[\s\-_'’`.,/()[\]{}:;!?]+/u;
const PROSE_WEIGHT = 0.65;
const thaiOrder = new Intl.Collator('th');

const longerThanOne = (text: string) => [...text].length > 1;

/** The distinct normalised queries; one of only spaces and punctuation is no needle. */
function needlesOf(queries: readonly string[]): Needle[] {
  const needles = new Map<string, Needle>();
  for (const query of queries) {
    const normalized = normalizeSearchText(query);
    const compact = compactSearchText(normalized);
    if (compact === '' || needles.has(normalized)) continue;
    needles.set(normalized, { normalized, compact, terms: normalized.split(SEPARATORS).filter(longerThanOne) });
  }
  return [...needles.values()];
}

function fieldScore(text: string, needles: readonly Needle[]): number {
  const normalized = normalizeSearchText(text);
  if (normalized === '') return 0;
  const compact = compactSearchText(normalized);
  let best = 0;
  for (const needle of needles) {
    if (normalized === needle.normalized) best = Math.max(best, 120);
    else if (normalized.startsWith(needle.normalized)) best = Math.max(best, 95);
    else if (normalized.includes(needle.normalized)) best = Math.max(best, 75);
    if (longerThanOne(needle.compact) && compact.includes(needle.compact)) best = Math.max(best, 70);
    if (needle.terms.length > 1 && needle.terms.every((term) => normalized.includes(term))) best = Math.max(best, 55);
  }
  return best;
}

function rowScore(row: SearchRow, needles: readonly Needle[]): number {
  const fields = Math.max(fieldScore(row.word, needles), fieldScore(row.romanization, needles), fieldScore(row.translation, needles));
  return Math.max(fields, PROSE_WEIGHT * fieldScore(row.prose_norm, needles));
}

/**
 * The rows that `queries` find, scored and sorted (ties in Thai order of the headword), at most
 * `limit`. Queries of only spaces and punctuation run nothing.
 */
export async function searchRows(run: RunSearch, queries: readonly string[], limit: number): Promise<SearchRow[]> {
  const needles = needlesOf(queries);
  if (needles.length === 0) return [];

  const rows = new Map<string, SearchRow>();
  for (const query of [...new Set(queries)].slice(0, MAX_STATEMENTS)) {
    const statement = searchStatement(query);
    if (!statement) continue;
    for (const row of await run(statement.sql, statement.values)) rows.set(row.id, row);
  }

  return [...rows.values()]
    .map((row) => ({ row, score: rowScore(row, needles) }))
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score || thaiOrder.compare(a.row.word, b.row.word))
    .slice(0, limit)
    .map(({ row }) => row);
}
