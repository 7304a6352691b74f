import { describe, expect, it } from 'vitest';
import { isAdministrator } from './administrators';

describe('administrators', () => {
  it.each([
    [{ email: 'Dev@Orvana.example', emailVerified: true }, 'dev@orvana.example', true],
    [{ email: 'dev@orvana.example', emailVerified: false }, 'dev@orvana.example', false],
    [{ email: 'someone@orvana.example', emailVerified: true }, 'dev@orvana.example', false],
    [{ email: 'dev@orvana.example', emailVerified: true }, undefined, false],
    [null, 'dev@orvana.example', false],
  ])('%j with the list %s: %s', (user, admin, expected) => {
    expect(isAdministrator(user, admin)).toBe(expected);
  });
});
