import type { DocumentData } from '../../snapshots';
import { isPlainObject } from '../../plainObject';

/**
 * A denormalised running total per practice tool (`users/{uid}/toolProgress/{tool}`), so a
 * tool's header can show totals without reading every session.
 */
export const TOOL_PROGRESS_SCHEMA_VERSION = 1;
export const RECENT_LIMIT = 5;

/** Tools with a stored summary; the others' totals are derived where they are shown. */
export type SummarizedTool = 'speech' | 'writing' | 'culture';

export type Totals = Readonly<Record<string, number>>;

export interface RecentEntry {
  readonly id: string;
  /** Milliseconds. */
  readonly at: number;
  readonly [detail: string]: unknown;
}

export interface ToolProgressSummary {
  readonly schemaVersion: typeof TOOL_PROGRESS_SCHEMA_VERSION;
  readonly revision: number;
  readonly totals: Totals;
  /** Newest first, at most RECENT_LIMIT. */
  readonly recent: readonly RecentEntry[];
  readonly updatedAt: number;
}

export function emptySummary(): ToolProgressSummary {
  return { schemaVersion: TOOL_PROGRESS_SCHEMA_VERSION, revision: 0, totals: {}, recent: [], updatedAt: 0 };
}

/** A number counts only when finite, and never below 0. */
export function amount(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : 0;
}

/** What one `speech_sessions` record adds. */
export function speechTotals(record: DocumentData): Totals {
  const score = isPlainObject(record.feedback) ? record.feedback.overallScore : undefined;
  return {
    attempts: 1,
    timeMs: 1000 * amount(record.videoDurationSeconds),
    scoreTotal: amount(score),
    scoredAttempts: typeof score === 'number' && Number.isFinite(score) ? 1 : 0,
  };
}

/** What one `interaction_logs` record adds. */
export function cultureTotals(record: DocumentData): Totals {
  const watched = amount(record.watch_time_ms);
  return { timeMs: watched, attempts: watched > 0 ? 1 : 0, savedWords: amount(record.flashcards_saved_count) };
}

/**
 * The summary after one record changed from `before` to `after` (null: absent): every total the
 * record names moves by the difference and never drops below 0; a given entry goes first in
 * `recent`, replacing any entry with its id.
 */
export function applyRecordChange(
  summary: ToolProgressSummary,
  before: Totals | null,
  after: Totals | null,
  entry: RecentEntry | undefined,
  now: number,
): ToolProgressSummary {
  const totals: Record<string, number> = { ...summary.totals };
  for (const name of new Set([...Object.keys(before ?? {}), ...Object.keys(after ?? {})])) {
    totals[name] = Math.max(0, amount(totals[name]) + amount(after?.[name]) - amount(before?.[name]));
  }
  const recent = entry
    ? [entry, ...summary.recent.filter((item) => item.id !== entry.id)].sort((a, b) => b.at - a.at).slice(0, RECENT_LIMIT)
    : summary.recent;
  return { schemaVersion: TOOL_PROGRESS_SCHEMA_VERSION, revision: summary.revision + 1, totals, recent, updatedAt: now };
}

/** A summary built from all of a learner's records at once. */
export function summaryOfRecords(records: readonly DocumentData[], totalsOf: (record: DocumentData) => Totals, now: number): ToolProgressSummary {
  const totals: Record<string, number> = {};
  for (const record of records) {
    for (const [name, value] of Object.entries(totalsOf(record))) totals[name] = amount(totals[name]) + amount(value);
  }
  return { ...emptySummary(), revision: 1, totals, updatedAt: now };
}

/** A stored or delivered summary, or null when it is of another version or malformed. */
export function parseSummary(value: unknown): ToolProgressSummary | null {
  if (!isPlainObject(value) || value.schemaVersion !== TOOL_PROGRESS_SCHEMA_VERSION) return null;
  if (!isPlainObject(value.totals) || !Array.isArray(value.recent)) return null;
  return {
    schemaVersion: TOOL_PROGRESS_SCHEMA_VERSION,
    revision: amount(value.revision),
    totals: Object.fromEntries(Object.entries(value.totals).map(([name, total]) => [name, amount(total)])),
    recent: value.recent.filter((item): item is RecentEntry => isPlainObject(item) && typeof item.id === 'string' && typeof item.at === 'number'),
    updatedAt: amount(value.updatedAt),
  };
}
