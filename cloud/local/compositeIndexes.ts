import { COLLECTIONS } from '../model/collections';

/**
 * Composite indexes of the local store, for queries that filter on equality and order by
 * another field: the equality fields first, the order field last. A query whose equality
 * filters cover the leading fields and whose first order is the last field walks the index in
 * order and stops at its limit. Adding a line here is all a new query shape needs: documents
 * stored before are indexed again when the store next opens.
 */
export const COMPOSITE_INDEXES: readonly CompositeIndex[] = [
  { collection: COLLECTIONS.CUSTOM_WORDS, fields: ['uid', 'createdAt'] },
  { collection: COLLECTIONS.CUSTOM_LESSONS, fields: ['uid', 'generatedAt'] },
];

export interface CompositeIndex {
  /** The collection id (the last part of the collection path). */
  readonly collection: string;
  /** Top-level field names: equality fields, then the order field. */
  readonly fields: readonly string[];
}

export function compositeIndexesOf(collectionPath: string): readonly CompositeIndex[] {
  const id = collectionPath.slice(collectionPath.lastIndexOf('/') + 1);
  return COMPOSITE_INDEXES.filter((index) => index.collection === id);
}
