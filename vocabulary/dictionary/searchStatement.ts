// The statement one raw query runs against the dictionary's search database. The content
// builder's native twin (searchStatement in content/builder) is held to the same cases, so the
// benchmark's native floor runs exactly what the page runs.
import { compactSearchText, normalizeSearchText } from '../../content';

export interface SearchStatement {
  sql: string;
  /** Bound to the "?" in order. */
  values: string[];
}

const THAI = /[\u0e00-\u0e7f]/u;
// The unicode61 tokenizer does not split kana, ideographs or Hangul into words.
const UNSPACED_SCRIPTS = /[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af]/u;
const WHITE_SPACE = /\s+/u;

/** LIKE wildcards and the escape character itself, matched literally. */
export function escapeLike(text: string): string {
  return text.replace(/[\\%_]/g, '\\$&');
}

/** An FTS5 string: double quotes around, inner ones doubled, so no query text is syntax. */
function quoteFts(text: string): string {
  return `"${text.replaceAll('"', '""')}"`;
}

const codePoints = (text: string) => [...text].length;

/** Null when the query is only spaces and punctuation, which would match nearly everything. */
export function searchStatement(query: string): SearchStatement | null {
  const t = normalizeSearchText(query);
  const r = compactSearchText(t);
  if (r === '') return null;

  const selects = ['SELECT rowid FROM entries WHERE word_norm = ?'];
  const values = [t];
  if (codePoints(t) < 3) {
    selects.push(
      "SELECT rowid FROM entries WHERE word_norm LIKE ? ESCAPE '\\' OR roman_norm LIKE ? ESCAPE '\\' " +
        "OR compact_norm LIKE ? ESCAPE '\\' OR prose_norm LIKE ? ESCAPE '\\'",
    );
    const anywhere = `%${escapeLike(t)}%`;
    values.push(anywhere, anywhere, `%${escapeLike(r)}%`, anywhere);
  } else {
    selects.push('SELECT rowid FROM headwords WHERE headwords MATCH ?');
    const compactToo = r !== t && codePoints(r) >= 3;
    values.push(quoteFts(t) + (compactToo ? ` OR ${quoteFts(r)}` : ''));
    // Thai queries search headwords only; definitions are in the learner's language.
    if (!THAI.test(t)) {
      if (UNSPACED_SCRIPTS.test(t)) {
        selects.push("SELECT rowid FROM entries WHERE prose_norm LIKE ? ESCAPE '\\'");
        values.push(`%${escapeLike(t)}%`);
      } else {
        selects.push('SELECT rowid FROM (SELECT rowid FROM definitions WHERE definitions MATCH ? ORDER BY rank LIMIT 250)');
        values.push(
          t
            .split(WHITE_SPACE)
            .filter((piece) => piece !== '')
            .map((piece) => `${quoteFts(piece)}*`)
            .join(' AND '),
        );
      }
    }
  }

  const sql =
    `WITH candidates AS (${selects.join(' UNION ')}) ` +
    'SELECT id, word, part_of_speech, romanization, translation, prose_norm FROM entries ' +
    'WHERE rowid IN (SELECT rowid FROM candidates) ' +
    "ORDER BY word_norm = ? DESC, word_norm LIKE ? ESCAPE '\\' DESC, prose_norm LIKE ? ESCAPE '\\' DESC, " +
    'length(word), id LIMIT 250';
  values.push(t, `${escapeLike(t)}%`, `${escapeLike(t)}%`);
  return { sql, values };
}
