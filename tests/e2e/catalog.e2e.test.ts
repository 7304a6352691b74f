// The course catalog in the real window: every lesson of two locales loads through the content
// worker and normalises.
import { describe, expect, it } from 'vitest';
import { useApp } from './harness';

const { app } = useApp({ hooks: true });

interface LocaleReport {
  languageCode: string;
  summaryLessons: number;
  loaded: string[];
  problems: string[];
  error: string | null;
}

/** Switches the interface language, then loads every lesson of the course one by one. */
function loadEveryLesson(locale: string): Promise<LocaleReport> {
  return app().run<LocaleReport>(
    `const [locale] = args;
     const hooks = window.__ORVANA_TEST__;
     const catalog = hooks.catalog;
     hooks.setLanguage(locale);
     const text = (map) => map[locale] ?? '';
     await catalog.loadCatalogOnDemand();
     const loaded = [];
     const problems = [];
     for (const record of hooks.catalogSummary) {
       const summary = record.variants?.[locale]?.contentSummary ?? record.contentSummary;
       const lesson = await catalog.loadLessonOnDemand(record.id);
       if (!lesson) { problems.push(record.id + ': missing'); continue; }
       loaded.push(lesson.id);
       const check = (ok, what) => ok || problems.push(record.id + ': ' + what);
       check(text(lesson.title) === record.title[locale], 'title');
       check(JSON.stringify(lesson.vocabulary.map((item) => item.thai)) === JSON.stringify(summary.vocabularyWords), 'vocabulary');
       check(lesson.vocabulary.every((item) => text(item.translations).trim() !== ''), 'translations');
       check(lesson.worksheet.length === summary.worksheetCount, 'worksheet items');
       check(lesson.worksheet.filter((item) => item.type !== 'CULTURAL_NOTE').length === summary.exerciseCount, 'exercises');
       check((lesson.listeningSpeaking !== null) === summary.hasListeningSpeaking, 'listening block');
       check(catalog.getLesson(record.id) === lesson, 'kept as full');
     }
     const state = catalog.getState();
     return { languageCode: state.languageCode, summaryLessons: hooks.catalogSummary.length, loaded, problems, error: state.error };`,
    locale,
  );
}

describe('course catalog in the real window', () => {
  it.each(['zh-TW', 'pt-BR'])('loads and normalises every lesson of %s', async (locale) => {
    const report = await loadEveryLesson(locale);
    expect(report.languageCode).toBe(locale);
    expect(report.summaryLessons).toBeGreaterThan(0);
    expect(report.loaded).toHaveLength(report.summaryLessons);
    expect(report.problems).toEqual([]);
    expect(report.error).toBeNull();
  });
});
