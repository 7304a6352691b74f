import type { Query } from '../query';
import { requestResult, STORES } from './database';
import { plannedRanges } from './fieldIndex';
import { evaluateQuery } from './queryEngine';
import type { StoredDocument } from './storedDocument';

export async function readDocument(transaction: IDBTransaction, path: string): Promise<StoredDocument | null> {
  const found = await requestResult(transaction.objectStore(STORES.documents).get(path) as IDBRequest<StoredDocument | undefined>);
  return found ?? null;
}

/** Runs a query inside a read transaction; candidates come from the field index when a filter allows. */
export async function readQuery(transaction: IDBTransaction, q: Query): Promise<StoredDocument[]> {
  const documents = transaction.objectStore(STORES.documents);
  const parent = q.collection.path;
  const idFilter = q.filters.find((filter) => filter.field.isDocumentId && (filter.op === '==' || filter.op === 'in'));
  let candidates: StoredDocument[];
  if (idFilter) {
    const ids = idFilter.op === 'in' ? (idFilter.value as string[]) : [idFilter.value as string];
    candidates = await getMany(documents, ids.map((id) => `${parent}/${id}`));
  } else {
    const ranges = plannedRanges(parent, q.filters);
    if (ranges) {
      const index = transaction.objectStore(STORES.fieldIndex).index('value');
      const keys = (await Promise.all(ranges.map((range) => requestResult(index.getAllKeys(range))))).flat() as [string, string][];
      candidates = await getMany(documents, keys.map(([path]) => path));
    } else {
      candidates = (await requestResult(documents.index('parent').getAll(parent))) as StoredDocument[];
    }
  }
  return evaluateQuery(candidates, q);
}

async function getMany(documents: IDBObjectStore, paths: string[]): Promise<StoredDocument[]> {
  const unique = [...new Set(paths)];
  const found = await Promise.all(unique.map((path) => requestResult(documents.get(path) as IDBRequest<StoredDocument | undefined>)));
  return found.filter((document): document is StoredDocument => document !== undefined);
}
