import type { DocumentRef } from './refs';
import type { Query } from './query';
import { FieldPath, toFieldPath } from './values';

export type DocumentData = { [field: string]: unknown };

export interface SnapshotMetadata {
  /** The data came from the local cache rather than a confirmed server answer. */
  readonly fromCache: boolean;
  /** The data includes local writes the server has not confirmed yet. */
  readonly hasPendingWrites: boolean;
}

export interface DataOptions {
  /**
   * How a server timestamp that is still pending reads: "estimate" (the default) gives the
   * local estimate, "none" gives null.
   */
  readonly serverTimestamps?: 'estimate' | 'none';
}

export interface DocumentSnapshot {
  readonly ref: DocumentRef;
  readonly id: string;
  readonly metadata: SnapshotMetadata;
  exists(): boolean;
  /** A fresh copy of the fields, or undefined when the document does not exist. */
  data(options?: DataOptions): DocumentData | undefined;
  get(field: string | FieldPath, options?: DataOptions): unknown;
}

export interface QuerySnapshot {
  readonly query: Query;
  /** The documents in query order. */
  readonly docs: readonly DocumentSnapshot[];
  readonly size: number;
  readonly empty: boolean;
  readonly metadata: SnapshotMetadata;
}

type DataReader = (options: DataOptions) => DocumentData;

/** The one snapshot shape both back ends hand out. */
export class CloudDocumentSnapshot implements DocumentSnapshot {
  /**
   * @param read returns a fresh copy of the fields; null when the document does not exist.
   * @param native the back end's own snapshot, kept for query cursors.
   */
  constructor(
    readonly ref: DocumentRef,
    readonly metadata: SnapshotMetadata,
    private readonly read: DataReader | null,
    readonly native: unknown = null,
  ) {}

  get id(): string {
    return this.ref.id;
  }

  exists(): boolean {
    return this.read !== null;
  }

  data(options: DataOptions = {}): DocumentData | undefined {
    return this.read?.({ serverTimestamps: options.serverTimestamps ?? 'estimate' });
  }

  get(field: string | FieldPath, options?: DataOptions): unknown {
    const path = toFieldPath(field);
    if (path.isDocumentId) return this.ref.id;
    let value: unknown = this.data(options);
    for (const segment of path.segments) {
      if (typeof value !== 'object' || value === null || Array.isArray(value)) return undefined;
      value = (value as DocumentData)[segment];
    }
    return value;
  }
}

export class CloudQuerySnapshot implements QuerySnapshot {
  constructor(
    readonly query: Query,
    readonly docs: readonly DocumentSnapshot[],
    readonly metadata: SnapshotMetadata,
  ) {}

  get size(): number {
    return this.docs.length;
  }

  get empty(): boolean {
    return this.docs.length === 0;
  }
}
