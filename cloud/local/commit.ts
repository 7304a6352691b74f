import { CloudError } from '../errors';
import type { DocumentRef } from '../refs';
import type { DocumentData } from '../snapshots';
import { autoId } from '../refs';
import type { FieldPath } from '../values';
import { inTransaction, requestResult, STORES } from './database';
import { documentKeys, PENDING_KEY } from './fieldIndex';
import type { StoredDocument } from './storedDocument';
import { applyMerge, applySet, applyUpdate, getAtPath, setAtPath, type AppliedWrite, type WriteContext } from './storedValues';

export type Write =
  | { readonly kind: 'set'; readonly ref: DocumentRef; readonly data: DocumentData; readonly merge: boolean }
  | { readonly kind: 'update'; readonly ref: DocumentRef; readonly entries: ReadonlyArray<readonly [FieldPath, unknown]> }
  | { readonly kind: 'delete'; readonly ref: DocumentRef };

/** Internal code of a transaction whose reads went stale; the caller retries. */
export const CONFLICT = 'aborted';

export interface CommitOptions {
  /** Revisions the documents must still have (null: must still be absent). */
  readonly preconditions?: ReadonlyMap<string, string | null>;
  /** Written while offline: kept as local writes until the network confirms them. */
  readonly pending: boolean;
}

/** Applies the writes in one database transaction: all of them or none. Resolves the changed paths. */
export async function commitWrites(db: IDBDatabase, writes: readonly Write[], options: CommitOptions): Promise<string[]> {
  const time = Date.now();
  return inTransaction(db, [STORES.documents], 'readwrite', async (transaction) => {
    const documents = transaction.objectStore(STORES.documents);
    const paths = [...new Set([...writes.map((write) => write.ref.path), ...(options.preconditions?.keys() ?? [])])];
    const loaded = await Promise.all(paths.map((path) => requestResult(documents.get(path) as IDBRequest<StoredDocument | undefined>)));
    const before = new Map(paths.map((path, i) => [path, loaded[i] ?? null]));

    for (const [path, revision] of options.preconditions ?? []) {
      if ((before.get(path)?.revision ?? null) !== revision) {
        throw new CloudError(CONFLICT, `The document ${path} changed during the transaction.`);
      }
    }

    const after = new Map(before);
    for (const write of writes) after.set(write.ref.path, applyWrite(after.get(write.ref.path) ?? null, write, time, options.pending));

    const changed: string[] = [];
    for (const [path, next] of after) {
      if (next === before.get(path)) continue;
      changed.push(path);
      if (next) documents.put(next);
      else documents.delete(path);
    }
    return changed;
  });
}

function applyWrite(current: StoredDocument | null, write: Write, time: number, pending: boolean): StoredDocument | null {
  if (write.kind === 'delete') return null;
  const context: WriteContext = { time, serverTimestamps: [] };
  let applied: AppliedWrite;
  if (write.kind === 'update') {
    if (!current) throw new CloudError('not-found', `No document to update: ${write.ref.path}`);
    applied = applyUpdate(current.data, write.entries, context);
  } else {
    applied = write.merge ? applyMerge(current?.data ?? null, write.data, context) : applySet(write.data, context);
  }
  const kept = applied.written === null ? [] : (current?.pendingTimestamps ?? []).filter((path) => !applied.written!.some((w) => overlaps(w, path)));
  const pendingTimestamps = pending ? [...kept, ...context.serverTimestamps] : kept;
  const record = {
    path: write.ref.path,
    parent: write.ref.parentPath,
    id: write.ref.id,
    data: applied.data,
    revision: autoId(),
    createTime: current?.createTime ?? time,
    updateTime: time,
    ...(pending || current?.pending ? { pending: 1 as const } : {}),
    pendingTimestamps,
  };
  return { ...record, keys: documentKeys(record) };
}

/** Confirms every pending local write: estimated server timestamps take the confirmation time. */
export async function acknowledgePending(db: IDBDatabase): Promise<string[]> {
  const time = Date.now();
  return inTransaction(db, [STORES.documents], 'readwrite', async (transaction) => {
    const documents = transaction.objectStore(STORES.documents);
    const pending = (await requestResult(documents.index('keys').getAll(PENDING_KEY))) as StoredDocument[];
    for (const document of pending) {
      const { pending: _pending, ...rest } = document;
      let confirmed: Omit<StoredDocument, 'keys'> = { ...rest, pendingTimestamps: [] };
      if (document.pendingTimestamps.length > 0) {
        const data = structuredClone(document.data);
        for (const path of document.pendingTimestamps) {
          if (getAtPath(data, path) instanceof Date) setAtPath(data, path, new Date(time));
        }
        confirmed = { ...confirmed, data, revision: autoId(), updateTime: time };
      }
      documents.put({ ...confirmed, keys: documentKeys(confirmed) });
    }
    return pending.map((document) => document.path);
  });
}

function overlaps(a: readonly string[], b: readonly string[]): boolean {
  const length = Math.min(a.length, b.length);
  for (let i = 0; i < length; i++) if (a[i] !== b[i]) return false;
  return true;
}
