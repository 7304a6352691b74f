// Reads lesson documents from the course database of a locale through the content layer. It
// keeps nothing: the catalog service holds the lessons read, the one lesson cache of the page.
import type { ContentClient } from '../content';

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

export function createLessonReader(query: Query): LessonReader {
  return {
    async readCatalog(locale) {
      const rows = await query<{ catalog: unknown }>('curriculum', locale, CATALOG_SQL);
      return rows.map((row) => parseDocument(row.catalog));
    },

    async readLesson(locale, id) {
      const rows = await query<{ payload: unknown }>('curriculum', locale, LESSON_SQL, [id]);
      return rows.length === 0 ? null : parseDocument(rows[0]!.payload);
    },

    async readUnit(locale, unit) {
      const rows = await query<{ payload: unknown }>('curriculum', locale, UNIT_SQL, [unit]);
      return rows.map((row) => parseDocument(row.payload));
    },
  };
}
