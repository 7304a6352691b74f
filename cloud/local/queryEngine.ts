import { CloudError } from '../errors';
import { effectiveOrders, type Query, type QueryFilter, type QueryOrder } from '../query';
import type { FieldPath } from '../values';
import type { StoredDocument } from './storedDocument';
import { getAtPath, toComparable, type StoredValue } from './storedValues';
import { compareStrings, compareValues, typeOrder } from './valueOrder';

/** A query made ready to test documents against, and to order and cut its matches. */
export interface PreparedQuery {
  /** The full order of the results: the explicit orders, then range fields and the document id. */
  readonly orders: readonly QueryOrder[];
  /** The cursor's values, one per leading order, or null without a cursor. */
  readonly cursor: readonly StoredValue[] | null;
  /** True when the document passes every filter, holds every ordered field and comes after the cursor. */
  matches(document: StoredDocument): boolean;
  /** Orders matching documents and applies the limit. */
  select(matching: StoredDocument[]): StoredDocument[];
}

export function prepareQuery(q: Query): PreparedQuery {
  const orders = effectiveOrders(q);
  const filters = q.filters.map(prepareFilter);
  const cursor = q.startAfter ? cursorValues(q, orders) : null;
  return {
    orders,
    cursor,
    matches: (document) =>
      filters.every((filter) => filter(document)) &&
      q.orders.every((order) => order.field.isDocumentId || getAtPath(document.data, order.field.segments) !== undefined) &&
      (cursor === null || compareToCursor(document, cursor, orders) > 0),
    select: (matching) => {
      matching.sort((a, b) => compareDocuments(a, b, orders));
      return q.limit === null ? matching : matching.slice(0, q.limit);
    },
  };
}

/** Filters, orders, applies the cursor and the limit to the documents of one collection. */
export function evaluateQuery(documents: readonly StoredDocument[], q: Query): StoredDocument[] {
  const prepared = prepareQuery(q);
  return prepared.select(documents.filter(prepared.matches));
}

function prepareFilter(filter: QueryFilter): (document: StoredDocument) => boolean {
  const expected = filter.op === 'in' ? (filter.value as unknown[]).map(toComparable) : [toComparable(filter.value)];
  return (document) => {
    const actual = fieldValue(document, filter.field);
    if (actual === undefined) return false;
    if (filter.op === '==' || filter.op === 'in') return expected.some((value) => compareValues(actual, value) === 0);
    const bound = expected[0];
    if (typeOrder(actual) !== typeOrder(bound) || isNaNValue(actual) || isNaNValue(bound)) return false;
    const order = compareValues(actual, bound);
    switch (filter.op) {
      case '<':
        return order < 0;
      case '<=':
        return order <= 0;
      case '>':
        return order > 0;
      default:
        return order >= 0;
    }
  };
}

function fieldValue(document: StoredDocument, field: FieldPath): StoredValue | undefined {
  return field.isDocumentId ? document.id : getAtPath(document.data, field.segments);
}

function compareField(a: StoredValue | undefined, b: StoredValue | undefined, field: FieldPath): number {
  if (field.isDocumentId) return compareStrings(a as string, b as string);
  return compareValues(a ?? null, b ?? null);
}

function compareDocuments(a: StoredDocument, b: StoredDocument, orders: readonly QueryOrder[]): number {
  for (const order of orders) {
    const result = compareField(fieldValue(a, order.field), fieldValue(b, order.field), order.field);
    if (result !== 0) return order.direction === 'asc' ? result : -result;
  }
  return 0;
}

function compareToCursor(document: StoredDocument, cursor: readonly StoredValue[], orders: readonly QueryOrder[]): number {
  for (let i = 0; i < cursor.length; i++) {
    const order = orders[i];
    const result = compareField(fieldValue(document, order.field), cursor[i], order.field);
    if (result !== 0) return order.direction === 'asc' ? result : -result;
  }
  return 0;
}

function cursorValues(q: Query, orders: readonly QueryOrder[]): StoredValue[] {
  const cursor = q.startAfter!;
  if (cursor.kind === 'values') {
    if (cursor.values.length > q.orders.length) {
      throw new CloudError('invalid-argument', 'startAfter() was given more values than the query has orders.');
    }
    return cursor.values.map((value, i) => {
      if (q.orders[i].field.isDocumentId && (typeof value !== 'string' || value.includes('/'))) {
        throw new CloudError('invalid-argument', 'A document id cursor needs a plain document id.');
      }
      return toComparable(value);
    });
  }
  return orders.map((order) => {
    const value = cursor.snapshot.get(order.field);
    if (value === undefined) {
      throw new CloudError('invalid-argument', `startAfter() was given a document without the ordered field ${order.field.key}.`);
    }
    return toComparable(value);
  });
}

function isNaNValue(value: StoredValue): boolean {
  return typeof value === 'number' && Number.isNaN(value);
}
