import { describe, expect, it } from 'vitest';
import { bestPerKey, groupSearchHits, mergeSearchHits, type SearchHit } from './searchHits';

const hit = (key: string, score: number, group: SearchHit['group'] = 'words', title = key): SearchHit => ({
  key,
  group,
  score,
  title,
  target: { type: 'lesson', lessonId: key },
});

describe('search hits', () => {
  it('keeps one hit per key, the higher score or else the first', () => {
    const first = hit('word:ข้าว', 1);
    expect(bestPerKey([first, hit('word:ข้าว', 0.9), hit('word:ผัด', 0.5)])).toEqual([first, hit('word:ผัด', 0.5)]);
    expect(bestPerKey([hit('a', 0.5), hit('a', 0.7)])).toEqual([hit('a', 0.7)]);
  });

  it('merges late hits whose key no local hit has, best first, shorter titles first on equal scores', () => {
    const local = [hit('word:ข้าว', 0.9, 'words', 'ข้าว'), hit('lesson:1.2', 0.5, 'lessons', 'Food')];
    const late = [hit('word:ข้าว', 1.2), hit('word:ข้าวผัด', 0.9, 'words', 'ข้าวผัด'), hit('word:ผัด', 0.95)];
    expect(mergeSearchHits(local, late).map((h) => `${h.key} ${h.score}`)).toEqual([
      'word:ผัด 0.95',
      'word:ข้าว 0.9',
      'word:ข้าวผัด 0.9',
      'lesson:1.2 0.5',
    ]);
  });

  it('puts the first hit on top and the rest in groups ordered by their first hit', () => {
    const hits = [hit('a', 3), hit('s', 2, 'settings'), hit('b', 1.5), hit('l', 1, 'lessons'), hit('t', 0.5, 'settings')];
    const { top, groups } = groupSearchHits(hits);
    expect(top?.key).toBe('a');
    expect(groups.map(({ group, hits: grouped }) => [group, grouped.map((h) => h.key)])).toEqual([
      ['settings', ['s', 't']],
      ['words', ['b']],
      ['lessons', ['l']],
    ]);
    expect(groupSearchHits([])).toEqual({ top: null, groups: [] });
  });
});
