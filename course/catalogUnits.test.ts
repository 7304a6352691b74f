import { describe, expect, it } from 'vitest';
import { LANGUAGES } from '../base/i18n/registry';
import { summaryUnits, type CatalogSummaryRecord } from './catalogUnits';
import { UNITS } from './units';

const summary = (worksheetCount: number) => ({
  worksheetCount,
  exerciseCount: worksheetCount - 1,
  hasListeningSpeaking: true,
  vocabularyWords: ['กา'],
});

const SUMMARY: CatalogSummaryRecord[] = [
  { id: '1.0', contentSummary: summary(8), title: { en: 'Greetings', fr: 'Salutations' } },
  // The builder writes English under a locale whose translation is missing.
  { id: '1.10', contentSummary: summary(6), title: { en: 'Numbers', fr: 'Numbers' } },
  {
    id: '6.10',
    contentSummary: summary(19),
    title: { en: 'Proverbs' },
    variants: { 'pt-BR': { contentSummary: summary(15) }, 'zh-TW': { contentSummary: summary(15) } },
  },
];

describe('units', () => {
  it('are the six units in order, titled in all thirteen locales', () => {
    expect(UNITS.map((unit) => unit.title.en)).toEqual([
      'Essential Foundations',
      'Expanding Daily Life',
      'Culture & Nuance',
      'Specialized & Academic Language',
      'Advanced Expression',
      'Mastering Native Speech',
    ]);
    for (const unit of UNITS) {
      const untitled = LANGUAGES.filter(({ code }) => typeof unit.title[code] !== 'string' || !(unit.title[code] as string).trim());
      expect(untitled.map(({ code }) => code), `unit ${unit.id}`).toEqual([]);
    }
  });
});

describe('summary units', () => {
  it('group the summary lessons by unit, with nothing loaded yet', () => {
    const units = summaryUnits(SUMMARY, 'fr');
    expect(units.map((unit) => unit.lessons.map((lesson) => lesson.id))).toEqual([['1.0', '1.10'], [], [], [], [], ['6.10']]);
    expect(units[0]!.lessons[0]).toEqual({
      id: '1.0',
      title: { fr: 'Salutations' },
      contentSummary: summary(8),
      vocabulary: [],
      worksheet: [],
      listeningSpeaking: null,
    });
    expect(units[0]!.lessons[1]!.title).toEqual({ fr: 'Numbers' });
  });

  it("take a locale's variant summary where its database differs", () => {
    const lesson610 = (locale: string) => summaryUnits(SUMMARY, locale)[5]!.lessons[0]!.contentSummary;
    expect(lesson610('pt-BR')).toMatchObject({ worksheetCount: 15, exerciseCount: 14 });
    expect(lesson610('zh-TW')).toMatchObject({ worksheetCount: 15, exerciseCount: 14 });
    expect(lesson610('en')).toMatchObject({ worksheetCount: 19, exerciseCount: 18 });
  });
});
