// The sections of a lesson, in order. Each is one entry: its identifier (the `tab` of the
// address), its label (whose leading number is also its digit key), its short label for the
// narrow tab bar, its content, and whether the lesson offers it. A section is added here and
// nowhere else.
import type { ComponentType } from 'react';
import type { LessonTab } from '../../base/routes/queryParams';
import { ListeningSection } from '../../practice/listening';
import type { Lesson } from '../lesson';
import type { LessonSectionProps } from './sectionProps';
import { TestSection } from './TestSection';
import { VocabularySectionEntry } from './VocabularySectionEntry';
import { WorksheetSectionEntry } from './WorksheetSectionEntry';

export interface LessonSectionEntry {
  id: LessonTab;
  labelKey: string;
  shortLabelKey: string;
  Component: ComponentType<LessonSectionProps>;
  /** Absent: every lesson offers it. */
  isAvailable?(lesson: Lesson): boolean;
}

export const LESSON_SECTIONS: readonly LessonSectionEntry[] = [
  { id: 'vocabulary', labelKey: 'tabVocabulary', shortLabelKey: 'tabVocabulary', Component: VocabularySectionEntry },
  { id: 'worksheet', labelKey: 'tabWorksheet', shortLabelKey: 'tabWorksheet', Component: WorksheetSectionEntry },
  { id: 'listeningSpeaking', labelKey: 'tabListeningSpeaking', shortLabelKey: 'tabListeningShort', Component: ListeningSection },
  { id: 'test', labelKey: 'tabTest', shortLabelKey: 'tabTest', Component: TestSection },
];

/** The sections a lesson offers, in order. */
export function sectionsOf(lesson: Lesson): LessonSectionEntry[] {
  return LESSON_SECTIONS.filter((section) => section.isAvailable?.(lesson) ?? true);
}

/** The section to show for a requested one: it when offered, else the first offered. */
export function shownSection(sections: readonly LessonSectionEntry[], requested: LessonTab): LessonSectionEntry | null {
  return sections.find((section) => section.id === requested) ?? sections[0] ?? null;
}
