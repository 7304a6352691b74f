import { compositeIndexesOf } from './compositeIndexes';
import { getAtPath, type StoredMap, type StoredValue } from './storedValues';

/**
 * The index keys of a document, kept on its record and indexed by one multi-entry index:
 * `[parent, field, value key]` for every top-level field, and `[parent, [fields…], [value keys…]]`
 * for every composite index of its collection whose fields it holds. Value keys sort in
 * IndexedDB exactly as the store orders the values, except that lists and maps share one key
 * (they sort after every other value and are ordered in memory), so a walk along the index
 * meets documents in query order.
 */

// Ranks keep the store's cross-type order inside the IndexedDB key order.
const RANK = { null: 0, boolean: 1, nan: 2, number: 3, timestamp: 4, string: 5, listOrMap: 6 } as const;
/** Sort before and after every value key. */
export const BEFORE_ALL: IDBValidKey = [-1];
export const AFTER_ALL: IDBValidKey = [RANK.listOrMap + 1];
/** Sorts after every key of a rank: IndexedDB orders lists after numbers and binary keys. */
const RANK_END: IDBValidKey = [];

const utf8 = new TextEncoder();

export function indexKey(value: StoredValue): IDBValidKey {
  if (value === null) return [RANK.null];
  if (typeof value === 'boolean') return [RANK.boolean, value ? 1 : 0];
  if (typeof value === 'number') return Number.isNaN(value) ? [RANK.nan] : [RANK.number, value];
  if (value instanceof Date) return [RANK.timestamp, value.getTime()];
  // UTF-8 bytes order by code point, as the store orders strings; UTF-16 units would not. A final
  // zero byte keeps that order and keeps "" from becoming an empty key, which not every engine takes.
  if (typeof value === 'string') return [RANK.string, utf8.encode(`${value}\0`)];
  return [RANK.listOrMap];
}

export function documentKeys(parent: string, data: StoredMap): IDBValidKey[] {
  const keys: IDBValidKey[] = Object.entries(data).map(([field, value]) => [parent, field, indexKey(value)]);
  for (const index of compositeIndexesOf(parent)) {
    const values = index.fields.map((field) => getAtPath(data, [field]));
    if (values.every((value) => value !== undefined)) keys.push([parent, [...index.fields], values.map((value) => indexKey(value!))]);
  }
  return keys;
}

/** Every document whose field holds a value of the same kind as this key, as a key range of that field. */
export function rankBand(key: IDBValidKey): [IDBValidKey, IDBValidKey] {
  const rank = (key as unknown[])[0] as number;
  return [[rank], [rank, RANK_END]];
}

/** True when the key orders documents within its rank, false when it only names the rank. */
export function hasValue(key: IDBValidKey): boolean {
  return (key as unknown[]).length > 1;
}
