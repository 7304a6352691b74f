// @vitest-environment happy-dom
// The global search over the real course (English) and the real dictionary, with the frame's
// settings stood in by recorded actions.
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { beforeAll, describe, expect, it, onTestFinished, vi } from 'vitest';
import { LANGUAGE } from '../../base/i18n/strings';
import { createStore } from '../../base/services/store';
import { createCatalogService } from '../../course/catalogService';
import { createLessonReader } from '../../course/lessonReader';
import type { CustomWord } from '../personal';
import { testServices } from '../../utils/testing/testServices';
import { builtDictionary } from '../dictionary/testing/builtDictionary';
import { LATE_DELAY_MS, searchResults, type GlobalSearch } from './globalSearch';
import { createSearchService } from './searchService';

let search: GlobalSearch;
const openTheme = vi.fn();
const saved = (id: string, thai: string, phonetic: string, translation: string): CustomWord => ({ id, thai, phonetic, translation, languageCode: 'en', createdAt: 0 });
const savedWords = createStore<{ words: readonly CustomWord[] }>({ words: [] });

beforeAll(async () => {
  const { dictionary, content } = builtDictionary();
  const catalog = createCatalogService({ reader: createLessonReader(content.client.query), summary: CATALOG_SUMMARY, languageCode: 'en' });
  search = createSearchService({ catalog, dictionary, language: testServices().get(LANGUAGE), savedWords, settings: { 'theme-customizer': openTheme } });
  search.activate();
  await catalog.loadCatalogOnDemand();
}, 60_000);

/** Types a query, waits for the dictionary's answer, and lists every hit as "title target". */
async function find(raw: string): Promise<string[]> {
  search.setQuery(raw);
  await new Promise((resolve) => setTimeout(resolve, LATE_DELAY_MS + 10));
  await vi.waitFor(() => expect(searchResults(search.getState())?.pending).toBe(false), { timeout: 30_000 });
  const { top, groups } = searchResults(search.getState())!.grouped;
  return [...(top ? [top] : []), ...groups.flatMap((group) => group.hits)].map((hit) => `${hit.title} ${hit.target.type}`);
}

describe('global search over the course and the dictionary', () => {
  it('lists a word the course and the dictionary both have once, as the course word', async () => {
    const hits = await find('rice');
    expect(hits.filter((hit) => hit.startsWith('ข้าว '))).toEqual(['ข้าว lessonWord']);
    expect(hits.some((hit) => hit.endsWith(' dictionary'))).toBe(true);
  }, 60_000);

  it('lists a saved word once, in place of the same word in a lesson, and finds the words only saved', async () => {
    savedWords.setState({ words: [saved('a', 'ข้าว', 'khâao', 'rice'), saved('b', 'ส้มตำ', 'sôm-tam', 'papaya salad')] });
    onTestFinished(() => savedWords.setState({ words: [] }));
    const hits = await find('rice');
    expect(hits.filter((hit) => hit.startsWith('ข้าว '))).toEqual(['ข้าว savedWord']);
    expect((await find('papaya salad'))[0]).toBe('ส้มตำ savedWord');
  }, 60_000);

  it('finds by romanization whatever its tones, typed tones first, and by Thai with the exact word on top', async () => {
    // ขาว (white) and ข้าว (rice) both read khaao.
    expect((await find('khaao')).slice(0, 3)).toEqual(expect.arrayContaining(['ข้าว lessonWord', 'ขาว lessonWord']));
    expect((await find('khâao')).slice(0, 2)).toEqual(['ข้าว lessonWord', 'ขาว lessonWord']);
    expect((await find('khǎao')).slice(0, 2)).toEqual(['ขาว lessonWord', 'ข้าว lessonWord']);
    expect((await find('ข้าว'))[0]).toBe('ข้าว lessonWord');
  }, 60_000);

  it('finds lessons by title and by id', async () => {
    const hits = await find('etiquette');
    expect(hits).toContain('The Wai and Everyday Etiquette lesson');
    expect((await find('3.2'))[0]).toBe('The Wai and Everyday Etiquette lesson');
  }, 60_000);

  it('offers a setting that has an action, by title or keyword, and none without one', async () => {
    expect(await find('customize theme')).toContain('Customize Theme setting');
    expect(await find('dark mode')).toContain('Customize Theme setting');
    expect(await find('progress')).not.toContain('My Progress setting');
  }, 60_000);
});
