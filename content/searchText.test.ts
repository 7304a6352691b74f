import { describe, expect, it } from 'vitest';
import { compactSearchText, normalizeSearchText } from './searchText';
// The content builder's C++ normalisation is tested against the same table.
import cases from './testing/searchTextCases.json';

describe('normalizeSearchText', () => {
  it.each(cases.normalize)('%j becomes %j', (input, expected) => {
    expect(normalizeSearchText(input)).toBe(expected);
  });

  it('gives "" for absent input', () => {
    expect(normalizeSearchText(undefined)).toBe('');
    expect(normalizeSearchText(null)).toBe('');
  });
});

describe('compactSearchText', () => {
  it.each(cases.compact)('%j becomes %j', (input, expected) => {
    expect(compactSearchText(input)).toBe(expected);
  });
});
