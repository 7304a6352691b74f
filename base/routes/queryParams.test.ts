import { describe, expect, it } from 'vitest';
import { authModeQuery, lessonQuery, testDisplayLink, testDisplayQuery } from './queryParams';

const q = (text: string) => new URLSearchParams(text);

describe('query parameters', () => {
  it.each([
    ['tab=worksheet&word=%E0%B8%99%E0%B9%89%E0%B8%B3', { tab: 'worksheet', word: 'น้ำ' }],
    ['tab=listeningSpeaking', { tab: 'listeningSpeaking', word: null }],
    ['tab=grammar', { tab: 'vocabulary', word: null }],
    ['', { tab: 'vocabulary', word: null }],
  ])('lesson %s', (search, expected) => {
    expect(lessonQuery(q(search))).toEqual(expected);
  });

  it.each([
    ['display=zhuyin', 'zhuyin'],
    ['display=hanzi&romanized=1', 'hanzi'],
    ['romanized=1', 'romanization'],
    ['romanized=0', 'thai'],
    ['display=latin&romanized=1', 'romanization'],
    ['romanized=yes', null],
    ['', null],
  ])('test display %s', (search, expected) => {
    expect(testDisplayQuery(q(search))).toBe(expected);
  });

  it.each(['thai', 'romanization', 'zhuyin', 'hanzi'] as const)('a test link for %s reads back as it', (display) => {
    expect(testDisplayQuery(q(new URLSearchParams(testDisplayLink(display)).toString()))).toBe(display);
  });



  it.each([
    ['mode=create', 'create'],
    ['mode=signIn', 'signIn'],
    ['mode=CREATE', 'signIn'],
    ['', 'signIn'],
  ])('auth %s', (search, expected) => {
    expect(authModeQuery(q(search))).toBe(expected);
  });
});
