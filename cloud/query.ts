import { CloudError } from './errors';
import type { CollectionRef } from './refs';
import type { DocumentSnapshot } from './snapshots';
import { FieldPath, FieldValue, toFieldPath } from './values';

export type WhereOp = '==' | '<' | '<=' | '>' | '>=' | 'in';
export type OrderDirection = 'asc' | 'desc';

export interface QueryFilter {
  readonly field: FieldPath;
  readonly op: WhereOp;
  readonly value: unknown;
}

export interface QueryOrder {
  readonly field: FieldPath;
  readonly direction: OrderDirection;
}

export type QueryCursor =
  | { readonly kind: 'snapshot'; readonly snapshot: DocumentSnapshot }
  | { readonly kind: 'values'; readonly values: readonly unknown[] };

/** A query as plain data; each back end translates it. */
export interface Query {
  readonly kind: 'query';
  readonly collection: CollectionRef;
  readonly filters: readonly QueryFilter[];
  readonly orders: readonly QueryOrder[];
  readonly limit: number | null;
  readonly startAfter: QueryCursor | null;
}

export type QueryConstraint =
  | { readonly type: 'where'; readonly filter: QueryFilter }
  | { readonly type: 'orderBy'; readonly order: QueryOrder }
  | { readonly type: 'limit'; readonly limit: number }
  | { readonly type: 'startAfter'; readonly cursor: QueryCursor };

/** The most values an `in` filter may list. */
export const MAX_IN_VALUES = 30;
const OPS: readonly WhereOp[] = ['==', '<', '<=', '>', '>=', 'in'];
const RANGE_OPS: readonly WhereOp[] = ['<', '<=', '>', '>='];

export function documentId(): FieldPath {
  return FieldPath.documentId();
}

export function where(field: string | FieldPath, op: WhereOp, value: unknown): QueryConstraint {
  const path = toFieldPath(field);
  if (!OPS.includes(op)) throw new CloudError('invalid-argument', `Unsupported query operator "${String(op)}".`);
  if (value === undefined || value instanceof FieldValue) {
    throw new CloudError('invalid-argument', `Invalid value in the filter on ${path.key}.`);
  }
  if (op === 'in') {
    if (!Array.isArray(value) || value.length === 0 || value.length > MAX_IN_VALUES) {
      throw new CloudError('invalid-argument', `An 'in' filter needs a list of 1 to ${MAX_IN_VALUES} values.`);
    }
  }
  if (path.isDocumentId) {
    const ids = op === 'in' ? (value as unknown[]) : [value];
    if (ids.some((id) => typeof id !== 'string' || id === '' || id.includes('/'))) {
      throw new CloudError('invalid-argument', 'A document id filter needs plain document ids.');
    }
  }
  return { type: 'where', filter: { field: path, op, value } };
}

export function orderBy(field: string | FieldPath, direction: OrderDirection = 'asc'): QueryConstraint {
  if (direction !== 'asc' && direction !== 'desc') throw new CloudError('invalid-argument', `Invalid order direction "${String(direction)}".`);
  return { type: 'orderBy', order: { field: toFieldPath(field), direction } };
}

export function limit(n: number): QueryConstraint {
  if (!Number.isInteger(n) || n <= 0) throw new CloudError('invalid-argument', `A query limit must be a positive whole number, not ${n}.`);
  return { type: 'limit', limit: n };
}

/** Starts after a document (from an earlier result) or after the given values of the order fields. */
export function startAfter(snapshot: DocumentSnapshot): QueryConstraint;
export function startAfter(...values: unknown[]): QueryConstraint;
export function startAfter(...args: unknown[]): QueryConstraint {
  const [first] = args;
  if (args.length === 1 && isSnapshot(first)) {
    if (!first.exists()) throw new CloudError('invalid-argument', 'A query cannot start after a document that does not exist.');
    return { type: 'startAfter', cursor: { kind: 'snapshot', snapshot: first } };
  }
  if (args.length === 0) throw new CloudError('invalid-argument', 'startAfter() needs a document or values.');
  return { type: 'startAfter', cursor: { kind: 'values', values: args } };
}

export function query(base: CollectionRef | Query, ...constraints: QueryConstraint[]): Query {
  let result: Query = base.kind === 'query' ? base : { kind: 'query', collection: base, filters: [], orders: [], limit: null, startAfter: null };
  for (const constraint of constraints) {
    switch (constraint.type) {
      case 'where':
        result = { ...result, filters: [...result.filters, constraint.filter] };
        break;
      case 'orderBy':
        result = { ...result, orders: [...result.orders, constraint.order] };
        break;
      case 'limit':
        result = { ...result, limit: constraint.limit };
        break;
      case 'startAfter':
        result = { ...result, startAfter: constraint.cursor };
        break;
    }
  }
  return Object.freeze(result);
}

export function isRangeOp(op: WhereOp): boolean {
  return RANGE_OPS.includes(op);
}

/**
 * The full order a query's results follow: the explicit orders, then any field with a range
 * filter that is not ordered yet (by name), then the document id, in the last explicit direction.
 */
export function effectiveOrders(q: Query): QueryOrder[] {
  const orders = [...q.orders];
  const seen = new Set(orders.map((order) => order.field.key));
  const direction = orders.length > 0 ? orders[orders.length - 1].direction : 'asc';
  const rangeFields = q.filters
    .filter((filter) => isRangeOp(filter.op) && !seen.has(filter.field.key))
    .map((filter) => filter.field)
    .sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  for (const field of rangeFields) {
    if (seen.has(field.key)) continue;
    seen.add(field.key);
    orders.push({ field, direction });
  }
  if (!seen.has(FieldPath.documentId().key)) orders.push({ field: FieldPath.documentId(), direction });
  return orders;
}

function isSnapshot(value: unknown): value is DocumentSnapshot {
  return (
    typeof value === 'object' &&
    value !== null &&
    typeof (value as DocumentSnapshot).exists === 'function' &&
    typeof (value as DocumentSnapshot).data === 'function' &&
    (value as DocumentSnapshot).ref?.kind === 'document'
  );
}
