import { describe, expect, it } from 'vitest';
import { fullName, preferredName, thaiDisplayName } from './names';

describe('learner names', () => {
  it.each([
    [{ firstName: ' Ana ', lastName: 'Silva' }, 'Ana Silva', 'Ana'],
    [{ lastName: 'Silva', displayName: 'A. Silva' }, 'Silva', 'Silva'],
    [{ displayName: ' Ana S ' }, 'Ana S', 'Ana S'],
    [{ firstName: '  ', displayName: 5 }, null, 'Learner'],
  ])('%j is called %j in full and %j for short', (person, full, preferred) => {
    expect(fullName(person)).toBe(full);
    expect(preferredName(person, 'Learner')).toBe(preferred);
  });

  it.each([
    [{ thaiFirstName: 'อานา', thaiLastName: ' ซิลวา ' }, 'อานา ซิลวา'],
    [{ thaiLastName: 'ซิลวา', thaiName: 'อานา ซิลวา' }, 'ซิลวา'],
    [{ thaiFirstName: ' ', thaiName: ' อานา ' }, 'อานา'],
    [{ thaiFirstName: ' ', thaiLastName: null, thaiName: '  ' }, null],
    [{ firstName: 'Ann' }, null],
  ])('writes %j in Thai as %j', (person, thai) => {
    expect(thaiDisplayName(person)).toBe(thai);
  });
});
