import { describe, expect, it } from 'vitest';
import { increment, serverTimestamp, Timestamp } from '../values';
import { stripUndefined } from './stripUndefined';

describe('stripUndefined', () => {
  it('drops absent values through maps and lists, keeping null and special values', () => {
    const when = new Date(5);
    const stamp = Timestamp.fromMillis(7);
    const sentinel = serverTimestamp();
    const add = increment(1);
    const result = stripUndefined({
      a: undefined,
      b: null,
      c: { d: undefined, e: [1, undefined, { f: undefined, g: 2 }] },
      when,
      stamp,
      sentinel,
      add,
      empty: {},
    });
    expect(result).toEqual({ b: null, c: { e: [1, { g: 2 }] }, when, stamp, sentinel, add, empty: {} });
    expect(result.when).toBe(when);
    expect(result.stamp).toBe(stamp);
    expect(result.sentinel).toBe(sentinel);
  });

  it('leaves its input unchanged', () => {
    const input = { a: undefined, b: { c: undefined } };
    stripUndefined(input);
    expect(Object.keys(input.b)).toEqual(['c']);
  });
});
