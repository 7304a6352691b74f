import type { Lesson } from '../lesson';

/** What every section of the lesson frame is given. */
export interface LessonSectionProps {
  lesson: Lesson;
  /** A Thai word to focus in the vocabulary. */
  focusWord: string | null;
  /** The review lesson, which reuses the frame. */
  isReview: boolean;
  onBack(): void;
}
