// Lesson identifiers: "<unit>.<n>" for course lessons, "custom-<n>" for personal lessons, and
// the two special lessons.

export const NAME_LESSON_ID = 'my-name';
export const REVIEW_LESSON_ID = 'review';
/** Personal lesson identifiers; anything else is refused before any lookup. */
export const CUSTOM_LESSON_ID = /^custom-[0-9]+$/;

const COURSE_LESSON_ID = /^(\d+)\.(\d+)$/;

/** The unit number at the start of an identifier ("6.10" → 6), or null for other lessons. */
export function unitOfLessonId(id: string): number | null {
  const match = /^(\d+)\./.exec(id);
  return match ? Number(match[1]) : null;
}

/** Course order: by unit, then by lesson number as a number ("2.9" before "2.10"); other ids last. */
export function compareLessonIds(a: string, b: string): number {
  const left = COURSE_LESSON_ID.exec(a);
  const right = COURSE_LESSON_ID.exec(b);
  if (left && right) return Number(left[1]) - Number(right[1]) || Number(left[2]) - Number(right[2]);
  if (left || right) return left ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

export function sortLessons<T extends { id: string }>(lessons: readonly T[]): T[] {
  return [...lessons].sort((a, b) => compareLessonIds(a.id, b.id));
}
