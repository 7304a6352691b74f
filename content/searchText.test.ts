import { describe, expect, it } from 'vitest';
import { compactSearchText, normalizeSearchText } from './searchText';

describe('normalizeSearchText', () => {
  it.each([
    ['bâan', 'baan'],
    ['  BÂAN ', 'baan'],
    ['Khɔ̀ɔp-Khun', 'khɔɔp-khun'],
    ['ﬁle', 'file'],
    ['ทำ', 'ท\u0e4d\u0e32'],
    ['เรื่อง', 'เรื่อง'],
  ])('%j becomes %j', (input, expected) => {
    expect(normalizeSearchText(input)).toBe(expected);
  });

  it('gives "" for absent input', () => {
    expect(normalizeSearchText(undefined)).toBe('');
    expect(normalizeSearchText(null)).toBe('');
  });
});

describe('compactSearchText', () => {
  it('removes white space and separators but keeps letters', () => {
    expect(compactSearchText("sà-wàt dii (hello); it's/ok? [x]{y}:z!")).toBe('sàwàtdiihelloitsokxyz');
    expect(compactSearchText('a_b`c’d.e,f')).toBe('abcdef');
    expect(compactSearchText('')).toBe('');
  });
});
