// Small real content files for the access layer's tests, built with SQLite WASM.
import type { ContentAsset, ContentLocale } from '../manifest';
import { sha256Hex } from '../assetLoader';
import type { Sqlite3 } from '../worker/sqlite';

export interface FixtureLesson {
  id: string;
  title: string;
}

/** A course database with the real schema; `userVersion` other than 1 makes it invalid. */
export function courseDatabaseBytes(sqlite3: Sqlite3, lessons: FixtureLesson[], userVersion = 1): Uint8Array {
  const db = new sqlite3.oo1.DB(':memory:');
  try {
    db.exec(`CREATE TABLE lessons (id TEXT PRIMARY KEY, unit_id INTEGER NOT NULL, lesson_number INTEGER NOT NULL,
               payload TEXT NOT NULL, catalog TEXT NOT NULL);
             CREATE INDEX lessons_unit ON lessons(unit_id, lesson_number);`);
    for (const lesson of lessons) {
      const [unit, number] = lesson.id.split('.').map(Number);
      const document = JSON.stringify({ id: lesson.id, title: lesson.title });
      db.exec({ sql: 'INSERT INTO lessons VALUES (?, ?, ?, ?, ?)', bind: [lesson.id, unit, number, document, document] });
    }
    db.exec(`PRAGMA user_version = ${userVersion}`);
    return sqlite3.capi.sqlite3_js_db_export(db);
  } finally {
    db.close();
  }
}

/** The manifest record of some bytes, as the content builder would write it. */
export async function assetFor(
  bytes: Uint8Array,
  options: { kind?: string; locale?: ContentLocale; version?: string; url?: string; format?: 'dictionary-search-json' } = {},
): Promise<ContentAsset> {
  const { kind = 'curriculum', locale = 'en', version = '0123456789abcdef' } = options;
  const name = `ov-${kind}-${locale}-${version}`;
  return {
    name,
    version,
    locale,
    embedded: !options.format,
    url: options.url ?? `/assets/databases/${name}SQLite.db`,
    bytes: bytes.byteLength,
    sha256: await sha256Hex(bytes),
    ...(options.format ? { format: options.format } : { lessonCount: 0 }),
  };
}

/** Rows of a search-rows file: id, word, part of speech, romanization, translation, prose, gloss, rank. */
export const SEARCH_ROWS = [
  ['th-00000000000000000001', 'บ้าน', 'noun', 'bâan', 'house; home', 'house\na building people live in.', 'house\nhome', 0],
  ['th-10000000000000000002', 'ทำ', 'verb', 'tham', 'to do; to make', 'to do\nto carry out an action.', 'to do', 0],
  ['th-20000000000000000003', 'ทำงาน', 'verb', 'tham-ŋaan', 'to work', 'to work\nto do a job.', 'to work', 0],
  ['th-30000000000000000004', 'บ้าน', 'classifier', 'bâan', 'village', 'village\na rural settlement.', 'village', 1],
] as const;

export function searchRowsBytes(rows: readonly (readonly unknown[])[] = SEARCH_ROWS): Uint8Array {
  return new TextEncoder().encode(JSON.stringify(rows));
}
