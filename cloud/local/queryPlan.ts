import type { Query, QueryFilter, QueryOrder } from '../query';
import { compositeIndexesOf } from './compositeIndexes';
import { AFTER_ALL, BEFORE_ALL, equalityKey, hasValue, idKey, indexKey, isListOrMap, LIST_END, rankBand } from './fieldIndex';
import { toComparable, type StoredValue } from './storedValues';

/**
 * How a query finds its documents:
 * - `documents`: the paths named by a document id filter;
 * - `walk`: a range of the index, in the order of the first order field, stopping once the limit
 *   is reached (`idOrdered`: equal values follow in the query's order too, by document id);
 * - `candidates`: the documents under some index keys, ordered in memory afterwards;
 * - `scan`: the whole collection, where no index serves.
 * Every plan only narrows the candidates: each document is still checked against the query.
 */
export type QueryPlan =
  | { readonly kind: 'documents'; readonly paths: readonly string[] }
  | { readonly kind: 'walk'; readonly range: IDBKeyRange | null; readonly direction: IDBCursorDirection; readonly idOrdered: boolean }
  | { readonly kind: 'candidates'; readonly ranges: readonly IDBKeyRange[] }
  | { readonly kind: 'scan' };

/**
 * A bound of a walk or a candidate range, as the end of an index key: a value key, then either
 * a document id key (a cursor's exact place) or LIST_END (after every id of that value). A
 * value key alone sorts before every id of its value.
 */
type Bound = IDBValidKey[];

export function planQuery(q: Query, orders: readonly QueryOrder[], cursor: readonly StoredValue[] | null): QueryPlan {
  const parent = q.collection.path;
  const idFilter = q.filters.find((filter) => filter.field.isDocumentId && (filter.op === '==' || filter.op === 'in'));
  if (idFilter) return { kind: 'documents', paths: valuesOf(idFilter).map((id) => `${parent}/${id as string}`) };

  const indexed = q.filters.filter((filter) => topLevelField(filter.field) !== null);
  const on = (field: string) => indexed.filter((filter) => topLevelField(filter.field) === field);
  const [first] = orders;
  const orderField = topLevelField(first.field);
  const walk = (place: Place): QueryPlan => {
    const start = cursor === null ? null : cursorBound(cursor, orders);
    const ascending = first.direction === 'asc';
    const range = keyRange(on(orderField!), ascending ? start : null, ascending ? null : start, place);
    return { kind: 'walk', range, direction: ascending ? 'next' : 'prev', idOrdered: byValueThenId(orders) };
  };

  if (orderField !== null) {
    const equalities = new Map(indexed.filter((filter) => filter.op === '==').map((filter) => [topLevelField(filter.field)!, filter.value]));
    const composite = compositeIndexesOf(parent).find(
      (index) => index.fields.at(-1) === orderField && index.fields.slice(0, -1).every((field) => equalities.has(field)),
    );
    if (composite) {
      const prefix = composite.fields.slice(0, -1).map((field) => equalityKey(toComparable(equalities.get(field))));
      return walk(([value, ...rest]) => [parent, [...composite.fields], [...prefix, value], ...rest]);
    }
  }

  const selective = indexed.find((filter) => filter.op === '==') ?? indexed.find((filter) => filter.op === 'in');
  if (selective) {
    const field = topLevelField(selective.field)!;
    const place: Place = (bound) => [parent, field, ...bound];
    const ranges = valuesOf(selective).map((value) => {
      const key = indexKey(toComparable(value));
      return IDBKeyRange.bound(place([key]), place([key, LIST_END]));
    });
    return { kind: 'candidates', ranges };
  }

  // Only range filters are left.
  if (orderField !== null && indexed.every((filter) => topLevelField(filter.field) === orderField)) {
    return walk((bound) => [parent, orderField, ...bound]);
  }
  if (indexed.length > 0) {
    const field = topLevelField(indexed[0].field)!;
    const range = keyRange(on(field), null, null, (bound) => [parent, field, ...bound]);
    return { kind: 'candidates', ranges: range ? [range] : [] };
  }
  return { kind: 'scan' };
}

/** Turns a bound into a whole index key of the field (or composite index) walked. */
type Place = (bound: Bound) => IDBValidKey;

/** True when the query orders by one field, then by document id in the same direction, as the index does. */
function byValueThenId(orders: readonly QueryOrder[]): boolean {
  return orders.length === 2 && orders[1].field.isDocumentId && orders[1].direction === orders[0].direction;
}

function topLevelField(field: QueryFilter['field']): string | null {
  return field.isDocumentId || field.segments.length !== 1 ? null : field.segments[0];
}

function valuesOf(filter: QueryFilter): unknown[] {
  return filter.op === 'in' ? (filter.value as unknown[]) : [filter.value];
}

/**
 * Where a cursor puts the walk: just past its document when the query orders by one field and
 * then the document id (and the value is no list or map), else at the start of its value (the
 * documents check the rest).
 */
function cursorBound(cursor: readonly StoredValue[], orders: readonly QueryOrder[]): Bound {
  const value = indexKey(cursor[0]);
  if (byValueThenId(orders) && cursor.length === 2 && !isListOrMap(value)) return [value, idKey(cursor[1] as string)];
  return orders[0].direction === 'asc' ? [value] : [value, LIST_END];
}

/**
 * The index range the filters on one field and the cursor allow (`from` and `to` bound it from
 * below and above, as a walk goes up or down), or null when nothing can match.
 */
function keyRange(filters: readonly QueryFilter[], from: Bound | null, to: Bound | null, place: Place): IDBKeyRange | null {
  let lower: Bound = [BEFORE_ALL];
  let upper: Bound = [AFTER_ALL];
  const raise = (bound: Bound) => {
    if (indexedDB.cmp(bound, lower) > 0) lower = bound;
  };
  const lowerTo = (bound: Bound) => {
    if (indexedDB.cmp(bound, upper) < 0) upper = bound;
  };

  for (const filter of filters) {
    if (filter.op === 'in') continue;
    const key = indexKey(toComparable(filter.value));
    const [bandStart, bandEnd] = rankBand(key);
    raise([bandStart]);
    lowerTo([bandEnd]);
    // A key without a value (null, NaN, a list or a map) names only its rank: the whole rank it is.
    if (!hasValue(key)) continue;
    if (filter.op === '>' || filter.op === '>=' || filter.op === '==') raise(filter.op === '>' ? [key, LIST_END] : [key]);
    if (filter.op === '<' || filter.op === '<=' || filter.op === '==') lowerTo(filter.op === '<' ? [key] : [key, LIST_END]);
  }
  if (from) raise(from);
  if (to) lowerTo(to);

  // Both ends open: no document's key equals a bound, except a cursor's own, which is excluded.
  if (indexedDB.cmp(lower, upper) >= 0) return null;
  return IDBKeyRange.bound(place(lower), place(upper), true, true);
}
