import type { StoredMap } from './storedValues';

/** One document as the local store keeps it. */
export interface StoredDocument {
  readonly path: string;
  /** Path of the collection that holds it. */
  readonly parent: string;
  readonly id: string;
  readonly data: StoredMap;
  /** A new random token for every change, so a transaction can tell whether a document moved under it. */
  readonly revision: string;
  readonly createTime: number;
  readonly updateTime: number;
  /** Present (1) while the document holds local writes the network has not confirmed. */
  readonly pending?: 1;
  /** Fields holding a server timestamp that is still a local estimate. */
  readonly pendingTimestamps: readonly string[][];
  /** The document's keys in the store's one index (see fieldIndex.ts). */
  readonly keys: readonly IDBValidKey[];
}
