// How many lines a generated dialogue has: longer as the learner moves through the course, with
// a ceiling, since the growth has no bound of its own and late units would ask for dozens.

/** A unit of the course with its lesson identifiers ("3.8"), as the catalog lists them. */
export interface IndexedUnit {
  id: number;
  lessons: readonly { id: string }[];
}

export interface LineRange {
  lower: number;
  upper: number;
}

const DEFAULT_RANGE: LineRange = { lower: 2, upper: 4 };
const MAX_LOWER = 8;
const MAX_UPPER = 12;

/** "U.L" as two numbers, or null for personal lessons, the review lesson and other ids. */
function unitAndLesson(id: string): [number, number] | null {
  const parts = id.split('.');
  if (parts.length !== 2) return null;
  const [unit, lesson] = parts.map(Number) as [number, number];
  return Number.isFinite(unit) && Number.isFinite(lesson) ? [unit, lesson] : null;
}

/** The range of dialogue lines for a lesson: 2–4 at the start, growing with unit × lesson. */
export function dialogueLineRange(lessonId: string, units: readonly IndexedUnit[]): LineRange {
  const position = unitAndLesson(lessonId);
  const unit = position && units.find((candidate) => candidate.id === position[0]);
  if (!position || !unit || unit.lessons.length === 0) return DEFAULT_RANGE;
  const weight = (id: string) => {
    const other = unitAndLesson(id);
    return other ? other[0] * other[1] : 0;
  };
  const average = unit.lessons.reduce((sum, lesson) => sum + weight(lesson.id), 0) / unit.lessons.length;
  const k = Math.round((position[0] * position[1] * average) / 20);
  return { lower: Math.min(DEFAULT_RANGE.lower + k, MAX_LOWER), upper: Math.min(DEFAULT_RANGE.upper + k, MAX_UPPER) };
}
