import { describe, expect, it } from 'vitest';
// The content builder's native statement (the benchmark's floor) is tested against the same table.
import table from '../../content/testing/searchStatementCases.json';
import { escapeLike, searchStatement } from './searchStatement';

describe('searchStatement', () => {
  it.each(table.cases.map((c) => [c.query, c.statement] as const))('%j runs the shared statement', (query, expected) => {
    expect(searchStatement(query)).toEqual(expected);
  });

  it('covers every path of the statement in the shared table', () => {
    const statements = table.cases.map((c) => c.statement?.sql ?? '');
    expect(statements.some((sql) => sql.includes('word_norm LIKE ? ESCAPE'))).toBe(true);
    expect(statements.some((sql) => sql.includes('headwords MATCH ?') && !sql.includes('definitions'))).toBe(true);
    expect(statements.some((sql) => sql.includes('definitions MATCH ?'))).toBe(true);
    expect(statements.some((sql) => sql.includes("prose_norm LIKE ? ESCAPE '\\')"))).toBe(true);
    expect(table.cases.some((c) => c.statement === null)).toBe(true);
  });

  it('escapes LIKE wildcards and the escape character', () => {
    expect(escapeLike('50%_a\\b')).toBe('50\\%\\_a\\\\b');
  });
});
