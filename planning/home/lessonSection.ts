// The section a lesson opens on from the units list: where the learner left off. New words come
// first, then the worksheet once they are nearly known, then the listening practice and the test;
// a completed lesson opens at its words again.
import type { LessonTab } from '../../base/routes/queryParams';
import type { Lesson } from '../../course/lesson';
import { isLessonCompleted, isWorksheetDone, lessonMasteryPercent } from '../../course/progress';
import { worksheetProgress, type LearnerFields } from '../../learner';

/** Mastery from which the worksheet comes before more flashcards, as today's plan has it. */
const WORKSHEET_MASTERY = 90;

export function lessonSection(lesson: Lesson, learner: LearnerFields): LessonTab {
  if (isLessonCompleted(learner, lesson.id)) return 'vocabulary';
  const mastery = lessonMasteryPercent(lesson, learner);
  if (mastery < WORKSHEET_MASTERY) return 'vocabulary';
  if (!isWorksheetDone(lesson, worksheetProgress(learner)[lesson.id] ?? {})) return 'worksheet';
  const hasListening = lesson.contentSummary?.hasListeningSpeaking ?? lesson.listeningSpeaking !== null;
  return hasListening && mastery === 100 ? 'listeningSpeaking' : 'test';
}
