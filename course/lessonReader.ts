// Reads lesson documents from the course database of a locale through the content layer.
import type { ContentClient } from '../content/contentClient';

export const CATALOG_SQL = 'SELECT catalog FROM lessons ORDER BY unit_id, lesson_number';
export const LESSON_SQL = 'SELECT payload FROM lessons WHERE id = ?';
export const UNIT_SQL = 'SELECT payload FROM lessons WHERE unit_id = ? ORDER BY lesson_number';

/** A parsed stored document (payload or catalog). */
export type LessonDocument = Record<string, unknown>;

export interface LessonReader {
  readCatalog(locale: string): Promise<LessonDocument[]>;
  /** The lesson's payload, or null when the database has no such row. */
  readLesson(locale: string, id: string): Promise<LessonDocument | null>;
  readUnit(locale: string, unit: number): Promise<LessonDocument[]>;
  clearCache(): void;
}

type Query = ContentClient['query'];

function parseDocument(value: unknown): LessonDocument {
  if (typeof value !== 'string') throw new Error('Lesson document is missing');
  let document: unknown;
  try {
    document = JSON.parse(value);
  } catch {
    throw new Error('Lesson document is not valid JSON');
  }
  if (typeof document !== 'object' || document === null || Array.isArray(document)) {
    throw new Error('Lesson document is not an object');
  }
  return document as LessonDocument;
}

/**
 * The reader keeps payload reads by locale and lesson, so a lesson is read once; a unit read
 * seeds the same cache, and a failed read is forgotten so that the next request retries.
 */
export function createLessonReader(query: Query): LessonReader {
  const payloads = new Map<string, Promise<LessonDocument | null>>();

  return {
    async readCatalog(locale) {
      const rows = await query<{ catalog: unknown }>('curriculum', locale, CATALOG_SQL);
      return rows.map((row) => parseDocument(row.catalog));
    },

    readLesson(locale, id) {
      const key = `${locale}:${id}`;
      let read = payloads.get(key);
      if (!read) {
        read = query<{ payload: unknown }>('curriculum', locale, LESSON_SQL, [id]).then((rows) =>
          rows.length === 0 ? null : parseDocument(rows[0]!.payload),
        );
        payloads.set(key, read);
        read.catch(() => {
          if (payloads.get(key) === read) payloads.delete(key);
        });
      }
      return read;
    },

    async readUnit(locale, unit) {
      const rows = await query<{ payload: unknown }>('curriculum', locale, UNIT_SQL, [unit]);
      const documents = rows.map((row) => parseDocument(row.payload));
      for (const document of documents) {
        if (typeof document.id === 'string') payloads.set(`${locale}:${document.id}`, Promise.resolve(document));
      }
      return documents;
    },

    clearCache() {
      payloads.clear();
    },
  };
}
