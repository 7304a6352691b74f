// My Dictionary as files: a spreadsheet (CSV), the rows as JSON, and the Thai words as text.
import type { DictionaryRow, Mastery } from './myDictionary';

/** Lets spreadsheet programs read the Thai as UTF-8. */
const BYTE_ORDER_MARK = '\uFEFF';

export interface ExportFile {
  name: string;
  contents: Blob;
}

export interface CsvLabels {
  /** Thai, Phonetic, Meaning, Mastery, Source, Streak, in the interface language. */
  headers: readonly [string, string, string, string, string, string];
  mastery: Record<Mastery, string>;
}

/**
 * One CSV field. A text a spreadsheet would run as a formula (starting with =, +, - or @) gets a
 * leading single quote; a field with a comma, quote or line break is quoted, inner quotes doubled.
 */
export function csvField(value: string, alwaysQuote = false): string {
  const safe = /^[=+\-@]/.test(value) ? `'${value}` : value;
  return alwaysQuote || /[",\r\n]/.test(safe) ? `"${safe.replaceAll('"', '""')}"` : safe;
}

export function dictionaryCsv(rows: readonly DictionaryRow[], labels: CsvLabels): ExportFile {
  const lines = [
    labels.headers.map((header) => csvField(header)).join(','),
    ...rows.map((row) =>
      [csvField(row.thai), csvField(row.phonetic), csvField(row.meaning, true), csvField(labels.mastery[row.mastery]), csvField(row.source), String(row.streak)].join(','),
    ),
  ];
  return { name: 'my-vocabulary.csv', contents: new Blob([BYTE_ORDER_MARK + lines.join('\n')], { type: 'text/csv;charset=utf-8' }) };
}

export function dictionaryJson(rows: readonly DictionaryRow[]): ExportFile {
  const records = rows.map(({ thai, phonetic, meaning, mastery, source, streak }) => ({ thai, phonetic, meaning, mastery, source, streak }));
  return { name: 'my-vocabulary.json', contents: new Blob([JSON.stringify(records, null, 2)], { type: 'application/json' }) };
}

export function dictionaryText(rows: readonly DictionaryRow[]): ExportFile {
  return { name: 'my-vocabulary.txt', contents: new Blob([BYTE_ORDER_MARK + rows.map((row) => row.thai).join(' ')], { type: 'text/plain;charset=utf-8' }) };
}
