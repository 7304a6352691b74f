import { useState } from 'react';
import { VocabularySection } from '../flashcards';
import { useLessonImmersion } from './lessonFrameContext';
import type { LessonSectionProps } from './sectionProps';

/** The vocabulary and its flashcards; a study run makes the frame immersive. */
export function VocabularySectionEntry({ lesson, focusWord }: LessonSectionProps) {
  const [studying, setStudying] = useState(false);
  useLessonImmersion(studying);
  return <VocabularySection key={lesson.id} lesson={lesson} focusWord={focusWord} onStudyingChange={setStudying} />;
}
