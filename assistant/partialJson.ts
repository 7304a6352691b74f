import { Allow, parse } from 'partial-json';

// Numbers are left out: a half-received 12 would show as 1 and then jump.
const PARTIAL_KINDS = Allow.STR | Allow.ARR | Allow.OBJ;

/**
 * What an unterminated JSON answer holds so far, closing open strings, arrays and objects;
 * null until the text yields a record.
 */
export function parsePartialRecord(text: string): Record<string, unknown> | null {
  if (text.trim() === '') return null;
  try {
    const value: unknown = parse(text, PARTIAL_KINDS);
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}
