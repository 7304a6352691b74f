import { describe, expect, it } from 'vitest';
import { isEmailAddress, MAX_EMAIL_LENGTH } from './emailAddress';

describe('e-mail addresses', () => {
  it.each([
    ['mali@example.com', true],
    ['a@b.co', true],
    ['first.last+tag@mail.example.co.th', true],
    ['@example.com', false],
    ['mali@', false],
    ['mali@example', false],
    ['mali@.com', false],
    ['mali@example.', false],
    ['mali@@example.com', false],
    ['ma@li@example.com', false],
    ['ma li@example.com', false],
    ['mali@exa\tmple.com', false],
    ['', false],
  ])('%j → %s', (address, valid) => {
    expect(isEmailAddress(address)).toBe(valid);
  });

  it('takes 254 characters and refuses 255', () => {
    const domain = '@example.com';
    expect(isEmailAddress('a'.repeat(MAX_EMAIL_LENGTH - domain.length) + domain)).toBe(true);
    expect(isEmailAddress('a'.repeat(MAX_EMAIL_LENGTH + 1 - domain.length) + domain)).toBe(false);
  });

  // A backtracking pattern needed seconds for these; the guard is far above what the check takes.
  it.each([
    ['a 100 kB domain without a dot', `mali@${'a'.repeat(100_000)}`],
    ['a 100 kB run of "@"-free text', 'a'.repeat(100_000)],
  ])('refuses %s at once', { timeout: 1000 }, (_, address) => {
    expect(isEmailAddress(address)).toBe(false);
  });
});
