import type { Query } from '../query';
import { requestResult, STORES } from './database';
import { holdsListOrMap, withoutId } from './fieldIndex';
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
      return plan.range ? walk(documents.index('keys').openCursor(plan.range, plan.direction), prepared, q.limit, plan.idOrdered) : [];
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
 * Reads documents along an index cursor, which meets them in the order of the first order field,
 * until the limit is reached. Documents that tie with the last one on that field are read too,
 * unless the index already orders them as the query does (by id, and not lists or maps).
 */
function walk(request: IDBRequest<IDBCursorWithValue | null>, prepared: PreparedQuery, limit: number | null, idOrdered: boolean): Promise<StoredDocument[]> {
  const found: StoredDocument[] = [];
  let tie: IDBValidKey | null = null;
  return new Promise((resolve, reject) => {
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor || (tie !== null && indexedDB.cmp(withoutId(cursor.key), tie) !== 0)) {
        resolve(prepared.select(found));
        return;
      }
      const document = cursor.value as StoredDocument;
      if (prepared.matches(document)) {
        found.push(document);
        if (tie === null && limit !== null && found.length >= limit) {
          if (idOrdered && !holdsListOrMap(cursor.key)) {
            resolve(prepared.select(found));
            return;
          }
          tie = withoutId(cursor.key);
        }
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
