import type { ContentBindValue, ContentRow } from '../protocol';
import type { Database, Sqlite3 } from './sqlite';

type Statement = ReturnType<Database['prepare']>;

interface Prepared {
  statement: Statement;
  columns: string[];
}

/** Distinct statements kept per database; the app runs a handful, so this only bounds misuse. */
export const MAX_PREPARED_STATEMENTS = 32;

/** The WASM exports read per row: the oo1 wrappers convert every call and scan text for its end. */
interface RowExports {
  sqlite3_column_type(statement: number, column: number): number;
  sqlite3_column_text(statement: number, column: number): number;
  sqlite3_column_bytes(statement: number, column: number): number;
}

/**
 * One open, read-only content database. Its prepared statements are kept for reuse (screens run
 * the same few statements again and again) and finalized when the database closes.
 */
export class ContentDatabase {
  private readonly statements = new Map<string, Prepared>(); // least recently used first
  private readonly exports: RowExports;
  private readonly decoder = new TextDecoder();

  constructor(
    private readonly sqlite3: Sqlite3,
    private readonly db: Database,
  ) {
    this.exports = sqlite3.wasm.exports as RowExports;
  }

  /** Runs one statement and returns its rows, keyed by column name. */
  run(sql: string, values: readonly ContentBindValue[]): ContentRow[] {
    const { statement, columns } = this.prepared(sql);
    try {
      if (values.length > 0) statement.bind(values as ContentBindValue[]);
      const rows: ContentRow[] = [];
      while (statement.step()) rows.push(this.row(statement, columns));
      statement.reset(true);
      return rows;
    } catch (error) {
      // A statement that failed is prepared afresh next time rather than trusted again.
      this.statements.delete(sql);
      statement.finalize();
      throw error;
    }
  }

  close(): void {
    for (const { statement } of this.statements.values()) statement.finalize();
    this.statements.clear();
    this.db.close();
  }

  private prepared(sql: string): Prepared {
    const known = this.statements.get(sql);
    if (known) {
      this.statements.delete(sql);
      this.statements.set(sql, known);
      return known;
    }
    if (this.statements.size >= MAX_PREPARED_STATEMENTS) {
      const [oldest, { statement }] = this.statements.entries().next().value as [string, Prepared];
      statement.finalize();
      this.statements.delete(oldest);
    }
    const statement = this.db.prepare(sql);
    const prepared = { statement, columns: statement.columnCount > 0 ? statement.getColumnNames() : [] };
    this.statements.set(sql, prepared);
    return prepared;
  }

  private row(statement: Statement, columns: string[]): ContentRow {
    const pointer = statement.pointer as number;
    const row: ContentRow = {};
    for (let column = 0; column < columns.length; column++) {
      const isText = this.exports.sqlite3_column_type(pointer, column) === this.sqlite3.capi.SQLITE_TEXT;
      row[columns[column]!] = isText ? this.text(pointer, column) : (statement.get(column) as ContentRow[string]);
    }
    return row;
  }

  /** Decodes the column's UTF-8 in place on the WASM heap, its length taken from SQLite. */
  private text(pointer: number, column: number): string {
    const start = this.exports.sqlite3_column_text(pointer, column);
    const length = this.exports.sqlite3_column_bytes(pointer, column);
    return this.decoder.decode(this.sqlite3.wasm.heap8u().subarray(start, start + length));
  }
}
