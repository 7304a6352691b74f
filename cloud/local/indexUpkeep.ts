import { COMPOSITE_INDEXES } from './compositeIndexes';
import { inTransaction, requestResult, STORES } from './database';
import { documentKeys } from './fieldIndex';
import type { StoredDocument } from './storedDocument';

/** Names the form of the index keys: when it changes, every record's keys are written again. */
const INDEX_FORM = JSON.stringify({ keys: 2, composite: COMPOSITE_INDEXES });
const INDEX_FORM_KEY = 'indexForm';

/**
 * Writes every document's index keys again when they were made for another form of the index
 * (an older database, or a composite index added since). Two windows may both get here: the
 * second finds the form current inside its own transaction and changes nothing.
 */
export async function keepIndexCurrent(db: IDBDatabase): Promise<void> {
  await inTransaction(db, [STORES.documents, STORES.meta], 'readwrite', async (transaction) => {
    const meta = transaction.objectStore(STORES.meta);
    const stored = (await requestResult(meta.get(INDEX_FORM_KEY))) as { value: string } | undefined;
    if (stored?.value === INDEX_FORM) return;
    await new Promise<void>((resolve, reject) => {
      const request = transaction.objectStore(STORES.documents).openCursor();
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return resolve();
        const record = cursor.value as StoredDocument;
        cursor.update({ ...record, keys: documentKeys(record) });
        cursor.continue();
      };
    });
    meta.put({ key: INDEX_FORM_KEY, value: INDEX_FORM });
  });
}
