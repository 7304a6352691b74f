import { compositeIndexesOf } from './compositeIndexes';
import type { StoredDocument } from './storedDocument';
import { getAtPath, type StoredValue } from './storedValues';

/**
 * The index keys of a document, kept on its record and indexed by one multi-entry index:
 * `[parent, field, value key, id key]` for every top-level field, and
 * `[parent, [fields…], [value keys…], id key]` for every composite index of its collection whose
 * fields it holds, and PENDING_KEY while it holds local writes the network has not confirmed. Value keys sort in IndexedDB exactly as the store orders the values, except
 * that lists and maps share one key (they sort after every other value and are ordered in
 * memory), and the id key orders equal values by document id, so a walk along the index meets
 * documents in query order.
 */

// Ranks keep the store's cross-type order inside the IndexedDB key order.
const RANK = { null: 0, boolean: 1, nan: 2, number: 3, timestamp: 4, string: 5, listOrMap: 6 } as const;
/** Sort before and after every value key. */
export const BEFORE_ALL: IDBValidKey = [-1];
export const AFTER_ALL: IDBValidKey = [RANK.listOrMap + 1];
/** Sorts after every key of a rank, and after every id key: IndexedDB orders lists after numbers and binary keys. */
export const LIST_END: IDBValidKey = [];

/** A number, so it sorts apart from every array key above. */
export const PENDING_KEY: IDBValidKey = 0;

const utf8 = new TextEncoder();

/**
 * UTF-8 bytes order by code point, as the store orders strings; UTF-16 units would not. A final
 * zero byte keeps that order and keeps "" from becoming an empty key, which not every engine takes.
 */
function textKey(text: string): IDBValidKey {
  return utf8.encode(`${text}\0`);
}

export function indexKey(value: StoredValue): IDBValidKey {
  if (value === null) return [RANK.null];
  if (typeof value === 'boolean') return [RANK.boolean, value ? 1 : 0];
  if (typeof value === 'number') return Number.isNaN(value) ? [RANK.nan] : [RANK.number, value];
  if (value instanceof Date) return [RANK.timestamp, value.getTime()];
  if (typeof value === 'string') return [RANK.string, textKey(value)];
  return [RANK.listOrMap];
}

export function idKey(id: string): IDBValidKey {
  return textKey(id);
}

/**
 * The key of a composite index's equality field, which needs identity but no order: a string
 * stands as itself. WebKit's IndexedDB never finds a stored key in which a binary part is followed
 * by an array part (measured in the web view: even `[bytes, [1]]` is missed by a range around it),
 * so no array may follow a text key; the value keys after this one are arrays.
 */
export function equalityKey(value: StoredValue): IDBValidKey {
  return typeof value === 'string' ? [RANK.string, value] : indexKey(value);
}

export function documentKeys({ parent, id, data, pending }: Pick<StoredDocument, 'parent' | 'id' | 'data' | 'pending'>): IDBValidKey[] {
  const own = idKey(id);
  const keys: IDBValidKey[] = Object.entries(data).map(([field, value]) => [parent, field, indexKey(value), own]);
  if (pending === 1) keys.push(PENDING_KEY);
  for (const index of compositeIndexesOf(parent)) {
    const values = index.fields.map((field) => getAtPath(data, [field]));
    if (values.every((value) => value !== undefined)) {
      const valueKeys = values.map((value, position) => (position < values.length - 1 ? equalityKey(value!) : indexKey(value!)));
      keys.push([parent, [...index.fields], valueKeys, own]);
    }
  }
  return keys;
}

/** Every value of the same kind as this value key, as the first and last value key of its rank. */
export function rankBand(key: IDBValidKey): [IDBValidKey, IDBValidKey] {
  const rank = (key as unknown[])[0] as number;
  return [[rank], [rank, LIST_END]];
}

/** True when the value key orders values within its rank, false when it only names the rank. */
export function hasValue(key: IDBValidKey): boolean {
  return (key as unknown[]).length > 1;
}

/** The part of an index key that ties documents: everything but the document id. */
export function withoutId(key: IDBValidKey): IDBValidKey {
  return (key as IDBValidKey[]).slice(0, -1);
}

/** True for the value key of lists and maps, whose order among themselves the index does not hold. */
export function isListOrMap(valueKey: IDBValidKey): boolean {
  return (valueKey as unknown[])[0] === RANK.listOrMap;
}

/** True when the index key's order value is a list or a map. */
export function holdsListOrMap(key: IDBValidKey): boolean {
  const [, field, value] = key as [string, string | string[], IDBValidKey];
  return isListOrMap(Array.isArray(field) ? (value as IDBValidKey[]).at(-1)! : value);
}
