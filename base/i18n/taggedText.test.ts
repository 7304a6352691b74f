import { describe, expect, it } from 'vitest';
import { splitTagged } from './taggedText';

describe('tagged interface strings', () => {
  it('splits marked runs and leaves unknown tags as text', () => {
    expect(splitTagged('I agree to the <privacy>Privacy Policy</privacy> and the <terms>Terms</terms>.', ['privacy', 'terms'])).toEqual([
      { text: 'I agree to the ', tag: null },
      { text: 'Privacy Policy', tag: 'privacy' },
      { text: ' and the ', tag: null },
      { text: 'Terms', tag: 'terms' },
      { text: '.', tag: null },
    ]);
    expect(splitTagged('<b>bold</b> <terms>x</terms>', ['terms'])).toEqual([
      { text: '<b>bold</b> ', tag: null },
      { text: 'x', tag: 'terms' },
    ]);
  });
});
