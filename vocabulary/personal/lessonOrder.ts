// The order of personal lessons and the number the next one gets.
import type { Lesson } from '../../course/lesson';

const SEQUENCE_ID = /^custom-(\d+)$/;

/** The number of a "custom-<n>" id, or null for any other id. */
function sequenceNumber(id: string): number | null {
  const match = SEQUENCE_ID.exec(id);
  return match ? Number(match[1]) : null;
}

/** Milliseconds of the generation time; 0 when unknown. */
export type TimedLesson = Pick<Lesson, 'id'> & { generatedAt?: number };

const time = (lesson: TimedLesson) => (lesson.generatedAt && lesson.generatedAt > 0 ? lesson.generatedAt : null);

/**
 * By sequence number when both have one; else by generation time when both are known; else by
 * whichever of the two each has (0 for neither). Lessons that tie keep the store's order.
 */
function compareCustomLessons(a: TimedLesson, b: TimedLesson): number {
  const [numberA, numberB] = [sequenceNumber(a.id), sequenceNumber(b.id)];
  if (numberA !== null && numberB !== null && numberA !== numberB) return numberA - numberB;
  const [timeA, timeB] = [time(a), time(b)];
  if (timeA !== null && timeB !== null && timeA !== timeB) return timeA - timeB;
  return (timeA ?? numberA ?? 0) - (timeB ?? numberB ?? 0);
}

export function sortCustomLessons<T extends TimedLesson>(lessons: readonly T[]): T[] {
  return [...lessons].sort(compareCustomLessons);
}

/** One more than the highest "custom-<n>"; without any, one more than the number of lessons. */
export function nextLessonNumber(lessons: readonly Pick<Lesson, 'id'>[]): number {
  const numbers = lessons.map((lesson) => sequenceNumber(lesson.id)).filter((n): n is number => n !== null);
  return numbers.length > 0 ? Math.max(...numbers) + 1 : lessons.length + 1;
}
