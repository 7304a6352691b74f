import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createCatalogService } from './catalogService';
import type { CatalogSummaryRecord } from './catalogUnits';
import { localizedText } from './lesson';
import { CATALOG_SQL, createLessonReader, LESSON_SQL, UNIT_SQL } from './lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from './testing/fixtureCourse';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

/** A catalog over the fixture course's real databases; counts the statements the worker ran. */
function catalogOver(languageCode = 'en', summary: readonly CatalogSummaryRecord[] = course.summary) {
  const client = fixtureClient(course);
  const service = createCatalogService({ reader: createLessonReader(client.query), summary, languageCode });
  const ran = (sql: string) => client.statements().filter((request) => request.sql === sql).length;
  return { service, client, ran };
}

const ids = (lessons: readonly { id: string }[]) => lessons.map((lesson) => lesson.id);

describe('catalog service', () => {
  it('starts from the built-in summary without touching a database', () => {
    const { service, client } = catalogOver('fr');
    const state = service.getState();
    expect(state).toMatchObject({ languageCode: 'fr', catalogHydrated: false, error: null });
    expect(state.units.map((unit) => ids(unit.lessons))).toEqual([['1.0', '1.3'], ['2.7'], [], [], [], []]);
    const [lesson] = service.getUnitLessons(2);
    expect(localizedText(lesson!.title, 'fr')).toBe('Au marché : demander les prix');
    expect(lesson!.contentSummary).toEqual(course.summary[2]!.contentSummary);
    expect(lesson!.vocabulary).toEqual([]);
    expect(service.isUnitLoaded(2)).toBe(false);
    expect(client.statements()).toEqual([]);
  });

  it('hydrates from the catalog column, keeping lessons that are already full', async () => {
    const { service, ran } = catalogOver('fr');
    const full = await service.loadLessonOnDemand('1.3');
    const units = await service.loadCatalogOnDemand();
    expect(service.getState().catalogHydrated).toBe(true);
    expect(await service.loadCatalogOnDemand()).toBe(units);
    expect(ran(CATALOG_SQL)).toBe(1);

    const [lesson10, lesson13] = units[0]!.lessons;
    expect(lesson13).toBe(full);
    expect(lesson10!.vocabulary.length).toBe(course.summary[0]!.contentSummary.vocabularyWords.length);
    expect(lesson10!.worksheet).toEqual([]);
    expect(lesson10!.contentSummary).toEqual(course.summary[0]!.contentSummary);
    expect(service.isUnitLoaded(1)).toBe(false);
  });

  it('runs one payload query for two simultaneous loads of the same lesson', async () => {
    const { service, ran } = catalogOver();
    const [first, second] = await Promise.all([service.loadLessonOnDemand('1.3'), service.loadLessonOnDemand('1.3')]);
    expect(first).not.toBeNull();
    expect(second).toBe(first);
    expect(ran(LESSON_SQL)).toBe(1);
    expect(first!.worksheet.length).toBe(course.summary[1]!.contentSummary.worksheetCount);
    expect(service.getLesson('1.3')).toBe(first);
    expect(service.getUnitLessons(1)[1]).toBe(first);
    // The lesson waited for the catalog too.
    expect(service.getState().catalogHydrated).toBe(true);
    expect(await service.loadLessonOnDemand('1.3')).toBe(first);
    expect(ran(LESSON_SQL)).toBe(1);
  });

  it("reads a lesson's worksheet phonetics from the zh-TW edition, which other editions lack", async () => {
    const { service } = catalogOver('fr');
    expect((await service.loadLessonOnDemand('2.7'))?.worksheetPhonetics).toBeUndefined();
    expect(await service.readReferencePhonetics('2.7')).toEqual({
      อันนี้ราคาเท่าไหร่: { romanization: 'an-níi raa-khaa thâo-rài', zhuyin: 'ㄢ ㄋㄧˊ ㄌㄚ ㄎㄚ ㄊㄠˋ ㄌㄞˋ', hanzi: '安尼拉卡套賴' },
    });
    expect(await service.readReferencePhonetics('1.0')).toBeNull();
    expect(await service.readReferencePhonetics('9.9')).toBeNull();
  });

  it('answers null for a lesson the course does not have', async () => {
    const { service } = catalogOver();
    expect(await service.loadLessonOnDemand('1.99')).toBeNull();
    expect(service.getState().error).toBeNull();
  });

  it('loads a whole unit with one statement and then counts it as loaded', async () => {
    const { service, ran } = catalogOver();
    const loading = service.loadUnitOnDemand(1);
    expect(service.getState().loadingUnits).toEqual(new Set([1]));
    expect(service.loadUnitOnDemand(1)).toBe(loading);
    await loading;
    expect(service.getState().loadingUnits).toEqual(new Set());
    expect(service.isUnitLoaded(1)).toBe(true);
    expect(service.isUnitLoaded(2)).toBe(false);
    expect(ran(UNIT_SQL)).toBe(1);
    expect(await service.loadLessonOnDemand('1.0')).toBe(service.getUnitLessons(1)[0]);
    expect(ran(LESSON_SQL)).toBe(0);
  });

  it("drops a unit's answers when the locale changes while it loads, and starts from the new summary", async () => {
    const variant = { ...course.summary[2]!.contentSummary, worksheetCount: 15, exerciseCount: 14 };
    const summary = course.summary.map((record) =>
      record.id === '2.7' ? { ...record, variants: { 'pt-BR': { contentSummary: variant } } } : record,
    );
    const { service } = catalogOver('en', summary);
    const seen: string[] = [];
    service.subscribe(() => seen.push(service.getState().languageCode));

    const oldLoad = service.loadUnitOnDemand(2);
    service.setLanguage('pt-BR');
    expect(service.getUnitLessons(2)[0]!.contentSummary).toEqual(variant);
    await oldLoad;

    const state = service.getState();
    expect(state).toMatchObject({ languageCode: 'pt-BR', catalogHydrated: false, error: null });
    expect(state.loadingUnits).toEqual(new Set());
    expect(service.getLesson('2.7')).toBeUndefined();
    expect(service.isUnitLoaded(2)).toBe(false);
    expect(service.getUnitLessons(2)[0]!.worksheet).toEqual([]);
    expect(seen.every((code) => code === 'en' || code === 'pt-BR')).toBe(true);
    expect(seen.lastIndexOf('en')).toBeLessThan(seen.indexOf('pt-BR'));

    await service.loadUnitOnDemand(2);
    expect(service.isUnitLoaded(2)).toBe(true);
  });

  it('drops a lesson answer of the old locale', async () => {
    const { service } = catalogOver('en');
    const oldLoad = service.loadLessonOnDemand('2.7');
    service.setLanguage('zh-TW');
    expect(await oldLoad).toBeNull();
    expect(service.getLesson('2.7')).toBeUndefined();
    const lesson = await service.loadLessonOnDemand('2.7');
    expect(localizedText(lesson!.title, 'zh-TW')).toBe('在市場：問價錢');
  });

  it('records a failed read, and after retry the next request reads the database again', async () => {
    const { service, client, ran } = catalogOver();
    client.failNextLoads(1);
    await expect(service.loadLessonOnDemand('1.3')).rejects.toThrow('Content download failed (503)');
    expect(service.getState().error).toBe('Content download failed (503)');

    service.retry();
    expect(service.getState().error).toBeNull();
    const lesson = await service.loadLessonOnDemand('1.3');
    expect(lesson?.id).toBe('1.3');
    expect(ran(LESSON_SQL)).toBe(2);
    expect(service.getState().error).toBeNull();
  });

  it('records a failed unit load without raising it', async () => {
    const { service, client, ran } = catalogOver();
    client.failNextLoads(1);
    await expect(service.loadUnitOnDemand(1)).resolves.toBeUndefined();
    expect(service.getState()).toMatchObject({ error: 'Content download failed (503)', loadingUnits: new Set() });
    service.retry();
    await service.loadUnitOnDemand(1);
    expect(service.isUnitLoaded(1)).toBe(true);
    expect(ran(UNIT_SQL)).toBe(2);
  });

  it('does not show an error of the previous locale', async () => {
    const { service, client } = catalogOver();
    client.failNextLoads(1);
    const failing = service.loadCatalogOnDemand();
    service.setLanguage('fr');
    await expect(failing).rejects.toThrow('Content download failed (503)');
    expect(service.getState().error).toBeNull();
  });

  it('loads and normalises every lesson of every locale to match its summary', async () => {
    const { service } = catalogOver();
    for (const locale of Object.keys(course.manifest.curriculum)) {
      service.setLanguage(locale);
      const units = await service.loadCatalogOnDemand();
      for (const unit of units) await service.loadUnitOnDemand(unit.id);
      expect(service.getState().error).toBeNull();
      for (const record of course.summary) {
        const lesson = service.getLesson(record.id)!;
        const expected = record.variants?.[locale]?.contentSummary ?? record.contentSummary;
        expect(localizedText(lesson.title, locale), `${locale} ${record.id}`).toBe(record.title[locale]);
        expect(lesson.vocabulary.map((item) => item.thai)).toEqual(expected.vocabularyWords);
        expect(lesson.worksheet.length).toBe(expected.worksheetCount);
        expect(lesson.worksheet.filter((item) => item.type !== 'CULTURAL_NOTE').length).toBe(expected.exerciseCount);
        expect(lesson.listeningSpeaking !== null).toBe(expected.hasListeningSpeaking);
        const chinese = locale === 'zh-CN' || locale === 'zh-TW';
        expect(lesson.vocabulary.some((item) => item.zhuyin !== undefined), `${locale} ${record.id} zhuyin`).toBe(
          chinese && record.id === '2.7',
        );
        expect(lesson.worksheetPhonetics !== undefined).toBe(chinese && record.id === '2.7');
      }
    }
  });
});
