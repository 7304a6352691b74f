import type { QueryFilter } from '../query';
import type { StoredDocument } from './storedDocument';
import { toComparable, type StoredMap, type StoredValue } from './storedValues';

/**
 * The local field index: one entry per document and top-level field holding a single value
 * (null, boolean, number, timestamp, string). Queries use it to find candidates; every filter
 * is still checked on the documents themselves, so the index only has to be complete, not exact.
 */
export interface FieldIndexEntry {
  readonly path: string;
  readonly parent: string;
  readonly field: string;
  readonly value: IDBValidKey;
}

// Ranks keep the store's cross-type order inside the IndexedDB key order.
const RANK = { null: 0, boolean: 1, nan: 2, number: 3, timestamp: 4, string: 5 } as const;
/** Sorts after every key of a rank: IndexedDB orders lists after numbers, dates and strings. */
const RANK_END: IDBValidKey = [];

export function indexKey(value: StoredValue | undefined): IDBValidKey | null {
  if (value === null) return [RANK.null];
  if (typeof value === 'boolean') return [RANK.boolean, value ? 1 : 0];
  if (typeof value === 'number') return Number.isNaN(value) ? [RANK.nan] : [RANK.number, value];
  if (value instanceof Date) return [RANK.timestamp, value.getTime()];
  if (typeof value === 'string') return [RANK.string, value];
  return null;
}

export function indexEntries(document: Pick<StoredDocument, 'path' | 'parent' | 'data'>): Map<string, FieldIndexEntry> {
  const entries = new Map<string, FieldIndexEntry>();
  for (const [field, value] of Object.entries(document.data)) {
    const key = indexKey(value);
    if (key !== null) entries.set(field, { path: document.path, parent: document.parent, field, value: key });
  }
  return entries;
}

/** Entries to delete and to put when a document changes from `before` to `after` (null: absent). */
export function indexChanges(path: string, parent: string, before: StoredMap | null, after: StoredMap | null) {
  const old = before ? indexEntries({ path, parent, data: before }) : new Map<string, FieldIndexEntry>();
  const next = after ? indexEntries({ path, parent, data: after }) : new Map<string, FieldIndexEntry>();
  const remove = [...old.keys()].filter((field) => !next.has(field)).map((field): IDBValidKey => [path, field]);
  const put = [...next.values()].filter((entry) => {
    const previous = old.get(entry.field);
    return !previous || indexedDB.cmp(previous.value, entry.value) !== 0;
  });
  return { remove, put };
}

/**
 * Key ranges of the index `value` ([parent, field, key]) that hold every document the filter
 * can match, or null when the index cannot serve the filter.
 */
export function candidateRanges(parent: string, filter: QueryFilter): IDBKeyRange[] | null {
  if (filter.field.isDocumentId || filter.field.segments.length !== 1) return null;
  const field = filter.field.segments[0];
  const at = (key: IDBValidKey) => [parent, field, key];
  if (filter.op === '==' || filter.op === 'in') {
    const keys = (filter.op === 'in' ? (filter.value as unknown[]) : [filter.value]).map((value) => indexKey(toComparable(value)));
    if (keys.some((key) => key === null)) return null;
    return keys.map((key) => IDBKeyRange.only(at(key!)));
  }
  const bound = toComparable(filter.value);
  const key = indexKey(bound);
  if (key === null) return null;
  const rank = (key as unknown[])[0] as number;
  const band = IDBKeyRange.bound(at([rank]), at([rank, RANK_END]));
  // Numbers and times order the same way in both places; for strings and the rest the whole band is scanned.
  if (rank !== RANK.number && rank !== RANK.timestamp) return [band];
  const lower = filter.op === '>' || filter.op === '>=';
  const open = filter.op === '>' || filter.op === '<';
  return [lower ? IDBKeyRange.bound(at(key), at([rank, RANK_END]), open, false) : IDBKeyRange.bound(at([rank]), at(key), false, open)];
}

/** Picks the filter whose index ranges narrow the candidates best: equality first, then ranges. */
export function plannedRanges(parent: string, filters: readonly QueryFilter[]): IDBKeyRange[] | null {
  const ordered = [...filters].sort((a, b) => weight(a) - weight(b));
  for (const filter of ordered) {
    const ranges = candidateRanges(parent, filter);
    if (ranges) return ranges;
  }
  return null;
}

function weight(filter: QueryFilter): number {
  return filter.op === '==' ? 0 : filter.op === 'in' ? 1 : 2;
}
