import { describe, expect, it } from 'vitest';
import { hasProfileChanges, profileChanges, splitThaiName } from './profileEdits';

describe('profile editor form', () => {
  it.each([
    ['สมชาย ใจดี', ['สมชาย', 'ใจดี']],
    ['  สมชาย  ', ['สมชาย', '']],
    ['ก ข ค', ['ก', 'ข ค']],
    [undefined, ['', '']],
  ])('splits the Thai name %j', (thaiName, expected) => {
    expect(splitThaiName(thaiName)).toEqual(expected);
  });

  it('trims, joins the Thai name and stores an empty context as null', () => {
    expect(profileChanges({ firstName: ' Ana ', lastName: 'Silva', thaiFirstName: ' อานา', thaiLastName: '', learnerPersonalContext: '   ' })).toEqual({
      firstName: 'Ana',
      lastName: 'Silva',
      thaiFirstName: 'อานา',
      thaiLastName: '',
      thaiName: 'อานา',
      learnerPersonalContext: null,
    });
  });

  it('sees no change when only blanks differ from absent fields', () => {
    const form = { firstName: 'Ana', lastName: '', thaiFirstName: '', thaiLastName: '', learnerPersonalContext: '' };
    expect(hasProfileChanges({ uid: 'u1', firstName: 'Ana' }, profileChanges(form))).toBe(false);
    expect(hasProfileChanges({ uid: 'u1', firstName: 'Ana' }, profileChanges({ ...form, learnerPersonalContext: 'I live in Bangkok.' }))).toBe(true);
    expect(hasProfileChanges({ uid: 'u1', firstName: 'Ana', learnerPersonalContext: 'x' }, profileChanges({ ...form, learnerPersonalContext: 'x' }))).toBe(false);
  });
});
