import type { DocumentStore, ListenOptions, SnapshotObserver, Unsubscribe } from '../contract';
import { hasErrorCode } from '../errors';
import type { Query } from '../query';
import type { CollectionRef, DocumentRef } from '../refs';
import type { DocumentSnapshot, QuerySnapshot } from '../snapshots';
import { isOfflineLikeError } from './offlineErrors';
import { currentReadScope, recordReads } from './readAccounting';

export interface PolicyOptions {
  /** The read scope to count under; by default the current one. */
  readonly scope?: string;
}

/** From the server; when offline, from the default source. */
export async function readDocServerFirst(store: DocumentStore, ref: DocumentRef, options: PolicyOptions = {}): Promise<DocumentSnapshot> {
  const scope = options.scope ?? currentReadScope();
  const snapshot = await serverFirst(() => store.getDoc(ref, { source: 'server' }), () => store.getDoc(ref));
  recordReads(1, scope);
  return snapshot;
}

/** From the default source; on failure from the cache (if the cache is unavailable too, the first error stands). */
export async function readDoc(store: DocumentStore, ref: DocumentRef, options: PolicyOptions = {}): Promise<DocumentSnapshot> {
  const scope = options.scope ?? currentReadScope();
  const snapshot = await defaultThenCache(() => store.getDoc(ref), () => store.getDoc(ref, { source: 'cache' }));
  recordReads(1, scope);
  return snapshot;
}

export async function runQuery(store: DocumentStore, target: Query | CollectionRef, options: PolicyOptions = {}): Promise<QuerySnapshot> {
  const scope = options.scope ?? currentReadScope();
  const snapshot = await defaultThenCache(() => store.getDocs(target), () => store.getDocs(target, { source: 'cache' }));
  recordReads(snapshot.size, scope);
  return snapshot;
}

export async function runQueryServerFirst(store: DocumentStore, target: Query | CollectionRef, options: PolicyOptions = {}): Promise<QuerySnapshot> {
  const scope = options.scope ?? currentReadScope();
  const snapshot = await serverFirst(() => store.getDocs(target, { source: 'server' }), () => store.getDocs(target));
  recordReads(snapshot.size, scope);
  return snapshot;
}

/** A document listener whose snapshots are counted as reads under the scope current when it started. */
export function watchDoc(
  store: DocumentStore,
  ref: DocumentRef,
  observer: SnapshotObserver<DocumentSnapshot>,
  options: ListenOptions & PolicyOptions = {},
): Unsubscribe {
  const scope = options.scope ?? currentReadScope();
  return store.onDocSnapshot(ref, counted(observer, () => 1, scope), options);
}

export function watchQuery(
  store: DocumentStore,
  target: Query | CollectionRef,
  observer: SnapshotObserver<QuerySnapshot>,
  options: ListenOptions & PolicyOptions = {},
): Unsubscribe {
  const scope = options.scope ?? currentReadScope();
  return store.onQuerySnapshot(target, counted(observer, (snapshot) => snapshot.size, scope), options);
}

async function serverFirst<T>(server: () => Promise<T>, fallback: () => Promise<T>): Promise<T> {
  try {
    return await server();
  } catch (error) {
    if (!isOfflineLikeError(error)) throw error;
    return fallback();
  }
}

async function defaultThenCache<T>(first: () => Promise<T>, cache: () => Promise<T>): Promise<T> {
  try {
    return await first();
  } catch (firstError) {
    try {
      return await cache();
    } catch (cacheError) {
      throw hasErrorCode(cacheError, 'unavailable') ? firstError : cacheError;
    }
  }
}

function counted<T>(observer: SnapshotObserver<T>, size: (snapshot: T) => number, scope: string): SnapshotObserver<T> {
  return {
    next: (snapshot) => {
      recordReads(size(snapshot), scope);
      observer.next(snapshot);
    },
    error: (error) => observer.error?.(error),
  };
}
