import { describe, expect, it } from 'vitest';
import { fillPlaceholders } from './translate';

describe('fillPlaceholders', () => {
  it.each([
    ['{points} pts', {}, '{points} pts'],
    ['{points} pts', { points: 400 }, '400 pts'],
    ['You need {required} weekly points, but currently have {available}.', { required: 1200 }, 'You need 1200 weekly points, but currently have {available}.'],
    ['{count} of {count}', { count: 3 }, '3 of 3'],
    ['Unlock {name}', { name: 'Price $& {name}' }, 'Unlock Price $& {name}'],
    ['{ spaced } and {}', { spaced: 'x' }, '{ spaced } and {}'],
  ])('%s with %o gives %s', (template, values, expected) => {
    expect(fillPlaceholders(template, values)).toBe(expected);
  });
});
