import type { Query } from '../query';
import { requestResult, STORES } from './database';
import { prepareQuery, type PreparedQuery } from './queryEngine';
import { planQuery } from './queryPlan';
import type { StoredDocument } from './storedDocument';

export async function readDocument(transaction: IDBTransaction, path: string): Promise<StoredDocument | null> {
  const found = await requestResult(transaction.objectStore(STORES.documents).get(path) as IDBRequest<StoredDocument | undefined>);
  return found ?? null;
}

/** Runs a query inside a read transaction, through the index wherever one serves it. */
export async function readQuery(transaction: IDBTransaction, q: Query): Promise<StoredDocument[]> {
  const documents = transaction.objectStore(STORES.documents);
  const prepared = prepareQuery(q);
  const plan = planQuery(q, prepared.orders, prepared.cursor);
  let candidates: StoredDocument[];
  switch (plan.kind) {
    case 'walk':
      return plan.range ? walk(documents.index('keys').openCursor(plan.range, plan.direction), prepared, q.limit) : [];
    case 'documents':
      candidates = await getMany(documents, plan.paths);
      break;
    case 'candidates': {
      const index = documents.index('keys');
      const found = (await Promise.all(plan.ranges.map((range) => requestResult(index.getAll(range))))).flat() as StoredDocument[];
      candidates = [...new Map(found.map((document) => [document.path, document])).values()];
      break;
    }
    case 'scan':
      candidates = (await requestResult(documents.index('parent').getAll(q.collection.path))) as StoredDocument[];
      break;
  }
  return prepared.select(candidates.filter(prepared.matches));
}

/**
 * Reads documents along an index cursor, which meets them in query order, until the limit is
 * reached. Documents tied with the last one on the index key are read too, since their order
 * comes from the rest of the query's orders.
 */
function walk(request: IDBRequest<IDBCursorWithValue | null>, prepared: PreparedQuery, limit: number | null): Promise<StoredDocument[]> {
  const found: StoredDocument[] = [];
  let lastKey: IDBValidKey | null = null;
  return new Promise((resolve, reject) => {
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor || (lastKey !== null && indexedDB.cmp(cursor.key, lastKey) !== 0)) {
        resolve(prepared.select(found));
        return;
      }
      const document = cursor.value as StoredDocument;
      if (prepared.matches(document)) {
        found.push(document);
        if (lastKey === null && limit !== null && found.length >= limit) lastKey = cursor.key;
      }
      cursor.continue();
    };
  });
}

async function getMany(documents: IDBObjectStore, paths: readonly string[]): Promise<StoredDocument[]> {
  const unique = [...new Set(paths)];
  const found = await Promise.all(unique.map((path) => requestResult(documents.get(path) as IDBRequest<StoredDocument | undefined>)));
  return found.filter((document): document is StoredDocument => document !== undefined);
}
