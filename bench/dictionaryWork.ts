// What the dictionary benchmark asks of the page for each of its queries, and the build of the
// search database measured in Node at the shipped size and at the size of a full dictionary.
import { readFileSync } from 'node:fs';
import { buildSearchDatabase } from '../content/worker/searchDatabase';
import { loadSqlite } from '../content/worker/sqlite';
import { searchStatement, type SearchStatement } from '../vocabulary/dictionary/searchStatement';
import { parseSearchQuery } from '../vocabulary/search/searchQuery';

/** As the native floor runs a query: the whole query, then its space-separated pieces, at most eight statements. */
function floorStatements(query: string): SearchStatement[] {
  const pieces = query.split(/\s+/u).filter((piece) => piece !== '');
  const raw = [...new Set([query, ...(pieces.length > 1 ? pieces : [])])].slice(0, 8);
  return raw.map(searchStatement).filter((statement) => statement !== null);
}

export function dictionaryWork(queries: readonly string[]) {
  return {
    statements: queries.map(floorStatements),
    // What the global search hands to searchDictionary: the whole query, then its words.
    searches: queries.map((query) => {
      const parsed = parseSearchQuery(query);
      return parsed ? [parsed.text, ...parsed.words] : [];
    }),
  };
}

/** The rows repeated, with ids kept unique, until there are `count` of them. */
function scaledRows(rows: unknown[][], count: number): unknown[][] {
  return Array.from({ length: count }, (_, index) => {
    const row = [...rows[index % rows.length]!];
    if (index >= rows.length) row[0] = `${row[0]}-${Math.floor(index / rows.length)}`;
    return row;
  });
}

/** Milliseconds per build of the search database from the rows file, and from the rows scaled to `scaledCount`. */
export async function measureSearchDatabaseBuild(rowsFile: string, scaledCount: number, runs: number) {
  const sqlite3 = await loadSqlite();
  const bytes = new Uint8Array(readFileSync(rowsFile));
  const rows = JSON.parse(new TextDecoder().decode(bytes)) as unknown[][];
  const scaled = new TextEncoder().encode(JSON.stringify(scaledRows(rows, scaledCount)));
  const time = (input: Uint8Array) => {
    const start = performance.now();
    buildSearchDatabase(sqlite3, input);
    return performance.now() - start;
  };
  time(bytes); // compiles the code paths
  const shipped: number[] = [];
  const full: number[] = [];
  for (let run = 0; run < runs; run++) {
    shipped.push(time(bytes));
    full.push(time(scaled));
  }
  return { rows: rows.length, shippedMs: shipped, scaledMs: full };
}
