// Lessons grouped into the six units, and the summary lessons drawn before any database is read.
import type { CatalogSummaryRecord } from '@generated/catalogSummary';
import type { Lesson, LocalizedText } from './lesson';
import { unitOfLessonId } from './lessonIds';
import { UNITS } from './units';

export type { CatalogSummaryRecord };

export interface CatalogUnit {
  id: number;
  title: LocalizedText;
  lessons: readonly Lesson[];
}

/** The six units, each with the lessons whose identifier starts with its number, in the given order. */
export function groupIntoUnits(lessons: readonly Lesson[]): CatalogUnit[] {
  return UNITS.map((unit) => ({ ...unit, lessons: lessons.filter((lesson) => unitOfLessonId(lesson.id) === unit.id) }));
}

/** A summary-state lesson: title and counts of the locale, nothing loaded yet. */
export function summaryLesson(record: CatalogSummaryRecord, locale: string): Lesson {
  return {
    id: record.id,
    // The builder wrote the title in every course locale (English where a translation is missing).
    title: { [locale]: record.title[locale] ?? '' },
    contentSummary: record.variants?.[locale]?.contentSummary ?? record.contentSummary,
    vocabulary: [],
    worksheet: [],
    listeningSpeaking: null,
  };
}

export function summaryUnits(summary: readonly CatalogSummaryRecord[], locale: string): CatalogUnit[] {
  return groupIntoUnits(summary.map((record) => summaryLesson(record, locale)));
}
