import type { Query, QueryFilter, QueryOrder } from '../query';
import { compositeIndexesOf } from './compositeIndexes';
import { AFTER_ALL, BEFORE_ALL, hasValue, indexKey, rankBand } from './fieldIndex';
import { toComparable, type StoredValue } from './storedValues';

/**
 * How a query finds its documents:
 * - `documents`: the paths named by a document id filter;
 * - `walk`: a range of the index, in the query's order, stopping once the limit is reached;
 * - `candidates`: the documents under some index keys, ordered in memory afterwards;
 * - `scan`: the whole collection, where no index serves.
 * Every plan only narrows the candidates: each document is still checked against the query.
 */
export type QueryPlan =
  | { readonly kind: 'documents'; readonly paths: readonly string[] }
  | { readonly kind: 'walk'; readonly range: IDBKeyRange | null; readonly direction: IDBCursorDirection }
  | { readonly kind: 'candidates'; readonly ranges: readonly IDBKeyRange[] }
  | { readonly kind: 'scan' };

interface Bound {
  readonly key: IDBValidKey;
  readonly open: boolean;
}

export function planQuery(q: Query, orders: readonly QueryOrder[], cursor: readonly StoredValue[] | null): QueryPlan {
  const parent = q.collection.path;
  const idFilter = q.filters.find((filter) => filter.field.isDocumentId && (filter.op === '==' || filter.op === 'in'));
  if (idFilter) return { kind: 'documents', paths: valuesOf(idFilter).map((id) => `${parent}/${id as string}`) };

  const indexed = q.filters.filter((filter) => topLevelField(filter.field) !== null);
  const on = (field: string) => indexed.filter((filter) => topLevelField(filter.field) === field);
  const [first] = orders;
  const orderField = topLevelField(first.field);
  const ascending = first.direction === 'asc';
  const walk = (place: (key: IDBValidKey) => IDBValidKey): QueryPlan => ({
    kind: 'walk',
    range: orderRange(on(orderField!), ascending ? cursor?.[0] : undefined, ascending ? undefined : cursor?.[0], place),
    direction: ascending ? 'next' : 'prev',
  });

  if (orderField !== null) {
    const equalities = new Map(indexed.filter((filter) => filter.op === '==').map((filter) => [topLevelField(filter.field)!, filter.value]));
    const composite = compositeIndexesOf(parent).find(
      (index) => index.fields.at(-1) === orderField && index.fields.slice(0, -1).every((field) => equalities.has(field)),
    );
    if (composite) {
      const prefix = composite.fields.slice(0, -1).map((field) => indexKey(toComparable(equalities.get(field))));
      return walk((key) => [parent, [...composite.fields], [...prefix, key]]);
    }
  }

  const selective = indexed.find((filter) => filter.op === '==') ?? indexed.find((filter) => filter.op === 'in');
  if (selective) {
    const field = topLevelField(selective.field)!;
    return { kind: 'candidates', ranges: valuesOf(selective).map((value) => IDBKeyRange.only([parent, field, indexKey(toComparable(value))])) };
  }

  // Only range filters are left.
  if (orderField !== null && indexed.every((filter) => topLevelField(filter.field) === orderField)) {
    return walk((key) => [parent, orderField, key]);
  }
  if (indexed.length > 0) {
    const field = topLevelField(indexed[0].field)!;
    const range = orderRange(on(field), undefined, undefined, (key) => [parent, field, key]);
    return { kind: 'candidates', ranges: range ? [range] : [] };
  }
  return { kind: 'scan' };
}

function topLevelField(field: QueryFilter['field']): string | null {
  return field.isDocumentId || field.segments.length !== 1 ? null : field.segments[0];
}

function valuesOf(filter: QueryFilter): unknown[] {
  return filter.op === 'in' ? (filter.value as unknown[]) : [filter.value];
}

/**
 * The index range of the order field's values that the filters on it and the cursor allow
 * (`from` and `to` are the cursor's value, inclusive: its ties are checked on the documents).
 * Null when no value can match.
 */
function orderRange(
  filters: readonly QueryFilter[],
  from: StoredValue | undefined,
  to: StoredValue | undefined,
  place: (key: IDBValidKey) => IDBValidKey,
): IDBKeyRange | null {
  let lower: Bound = { key: BEFORE_ALL, open: false };
  let upper: Bound = { key: AFTER_ALL, open: false };
  const raise = (bound: Bound) => {
    const order = indexedDB.cmp(bound.key, lower.key);
    if (order > 0 || (order === 0 && bound.open)) lower = bound;
  };
  const lowerTo = (bound: Bound) => {
    const order = indexedDB.cmp(bound.key, upper.key);
    if (order < 0 || (order === 0 && bound.open)) upper = bound;
  };

  for (const filter of filters) {
    if (filter.op === 'in') continue;
    const key = indexKey(toComparable(filter.value));
    const [bandStart, bandEnd] = rankBand(key);
    raise({ key: bandStart, open: false });
    lowerTo({ key: bandEnd, open: false });
    // A key without a value (null, NaN, a list or a map) names only its rank: the whole rank it is.
    if (!hasValue(key)) continue;
    if (filter.op !== '<' && filter.op !== '<=') raise({ key, open: filter.op === '>' });
    if (filter.op !== '>' && filter.op !== '>=') lowerTo({ key, open: filter.op === '<' });
  }
  if (from !== undefined) raise({ key: indexKey(from), open: false });
  if (to !== undefined) lowerTo({ key: indexKey(to), open: false });

  const order = indexedDB.cmp(lower.key, upper.key);
  if (order > 0 || (order === 0 && (lower.open || upper.open))) return null;
  return IDBKeyRange.bound(place(lower.key), place(upper.key), lower.open, upper.open);
}
