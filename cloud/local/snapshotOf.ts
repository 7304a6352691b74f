import { doc, type DocumentRef } from '../refs';
import type { Query } from '../query';
import { CloudDocumentSnapshot, CloudQuerySnapshot, type DocumentData } from '../snapshots';
import type { StoredDocument } from './storedDocument';
import { fromStored, getAtPath, setAtPath } from './storedValues';

export function documentSnapshot(ref: DocumentRef, record: StoredDocument | null, fromCache: boolean): CloudDocumentSnapshot {
  const metadata = { fromCache, hasPendingWrites: record?.pending === 1 };
  if (!record) return new CloudDocumentSnapshot(ref, metadata, null);
  return new CloudDocumentSnapshot(ref, metadata, (options) => {
    if (options.serverTimestamps !== 'none' || record.pendingTimestamps.length === 0) return fromStored(record.data) as DocumentData;
    const data = structuredClone(record.data);
    for (const path of record.pendingTimestamps) if (getAtPath(data, path) !== undefined) setAtPath(data, path, null);
    return fromStored(data) as DocumentData;
  });
}

export function querySnapshot(q: Query, records: readonly StoredDocument[], fromCache: boolean): CloudQuerySnapshot {
  const docs = records.map((record) => documentSnapshot(doc(record.path), record, fromCache));
  return new CloudQuerySnapshot(q, docs, { fromCache, hasPendingWrites: records.some((record) => record.pending === 1) });
}
