import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createGlobalSearch, LATE_DELAY_MS, searchResults, type GlobalSearch } from './globalSearch';
import type { SearchHit } from './searchHits';
import type { ParsedSearchQuery } from './searchQuery';
import type { SearchSource } from './searchSource';

const wordHit = (thai: string, score: number, type: 'lessonWord' | 'dictionary'): SearchHit => ({
  key: `word:${thai}`,
  group: 'words',
  score,
  title: thai,
  target: type === 'lessonWord' ? { type, lessonId: '1.1', thai } : { type, entryId: `id-${thai}`, locale: 'en' },
});

/** A late source whose answers the test settles by hand, in any order. */
function scriptedLate() {
  const calls: { query: ParsedSearchQuery; resolve: (hits: SearchHit[]) => void; reject: (error: Error) => void }[] = [];
  return {
    calls,
    source: {
      search: (query: ParsedSearchQuery) => new Promise<SearchHit[]>((resolve, reject) => calls.push({ query, resolve, reject })),
    },
  };
}

const courseWords: SearchSource = {
  search: (query) => (query.text.startsWith('kh') ? [wordHit('ข้าว', 1.2, 'lessonWord')] : []),
};

describe('global search', () => {
  let late: ReturnType<typeof scriptedLate>;
  let search: GlobalSearch;
  const settings = { 'theme-customizer': vi.fn() };
  const warnings: unknown[][] = [];
  const log = { warn: (...args: unknown[]) => void warnings.push(args) };
  const results = () => searchResults(search.getState());
  const flush = () => vi.advanceTimersByTimeAsync(0);

  beforeEach(() => {
    vi.useFakeTimers();
    late = scriptedLate();
    warnings.length = 0;
    search = createGlobalSearch({ sources: [courseWords], late: late.source, settings, log });
  });
  afterEach(() => vi.useRealTimers());

  it('shows local hits at once and asks the late source once the query has stood still', async () => {
    search.setQuery('kh');
    expect(results()?.grouped.top?.title).toBe('ข้าว');
    expect(results()?.pending).toBe(true);
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS - 20);
    search.setQuery('khaao');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS - 1);
    expect(late.calls).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(late.calls.map((call) => call.query.text)).toEqual(['khaao']);
  });

  it('merges the late answer, listing a word the local sources found only once', async () => {
    search.setQuery('khaao');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    late.calls[0]!.resolve([wordHit('ข้าว', 1.3, 'dictionary'), wordHit('ขาว', 1.3, 'dictionary')]);
    await flush();
    const { grouped, pending, lateFailed } = results()!;
    expect(pending).toBe(false);
    expect(lateFailed).toBe(false);
    expect([grouped.top, ...grouped.groups.flatMap((group) => group.hits)].map((h) => `${h!.title} ${h!.target.type}`)).toEqual([
      'ขาว dictionary',
      'ข้าว lessonWord',
    ]);
  });

  it('never shows an answer for an older query', async () => {
    search.setQuery('khaao');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    search.setQuery('khaao phat');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    late.calls[1]!.resolve([wordHit('ข้าวผัด', 1, 'dictionary')]);
    late.calls[0]!.resolve([wordHit('ขาว', 1.3, 'dictionary')]);
    await flush();
    expect(search.getState().late?.text).toBe('khaao phat');
    expect(results()!.grouped.top?.title).toBe('ข้าว');
    expect(results()!.grouped.groups.flatMap((group) => group.hits).map((h) => h.title)).toEqual(['ข้าวผัด']);
  });

  it('keeps local hits when the late source fails, and flags the failure', async () => {
    search.setQuery('khaao');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    late.calls[0]!.reject(new Error('Content database request timed out'));
    await flush();
    expect(results()).toMatchObject({ pending: false, lateFailed: true, grouped: { top: { title: 'ข้าว' } } });
    expect(warnings).toHaveLength(1);
  });

  it('asks nothing for a query of punctuation, and nothing again for the same text', async () => {
    search.setQuery(' ... ');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS * 2);
    expect(results()).toBeNull();
    expect(late.calls).toHaveLength(0);
    search.setQuery('khaao');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    search.setQuery('KHAAO ');
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    expect(late.calls).toHaveLength(1);
  });

  it('forgets the query and a pending request when cleared, and when the learner leaves', async () => {
    search.setQuery('kh');
    search.stopLearner();
    expect(search.getState().raw).toBe('');
    search.setQuery('khaao');
    search.clear();
    await vi.advanceTimersByTimeAsync(LATE_DELAY_MS);
    expect(late.calls).toHaveLength(0);
    expect(search.getState()).toEqual({ raw: '', query: null, local: [], late: null });
  });

  it('searches again when a source has loaded its data', async () => {
    let loaded = false;
    const lessons: SearchSource = {
      activate: async () => {
        loaded = true;
      },
      search: () => (loaded ? [{ key: 'lesson:1.1', group: 'lessons', score: 1, title: 'Food', target: { type: 'lesson', lessonId: '1.1' } }] : []),
    };
    search = createGlobalSearch({ sources: [lessons], late: late.source, settings, log });
    search.setQuery('food');
    expect(search.getState().local).toEqual([]);
    search.activate();
    await flush();
    expect(search.getState().local.map((h) => h.key)).toEqual(['lesson:1.1']);
  });

  it('runs the action of a setting that has one', () => {
    expect(search.openSetting('theme-customizer')).toBe(true);
    expect(settings['theme-customizer']).toHaveBeenCalledOnce();
    expect(search.openSetting('my-progress')).toBe(false);
  });
});
