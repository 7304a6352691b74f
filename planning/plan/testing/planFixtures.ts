// Small courses and learners for the plan's tests: lessons by word and exercise count.
import type { Lesson } from '../../../course/lesson';

const words = (id: string, count: number) => Array.from({ length: count }, (_, i) => `${id}-w${i}`);

export function lesson(id: string, wordCount: number, exerciseCount: number, hasListeningSpeaking = true, isCustom = false): Lesson {
  return {
    id,
    title: { en: `Lesson ${id}` },
    contentSummary: { worksheetCount: exerciseCount + 1, exerciseCount, hasListeningSpeaking, vocabularyWords: words(id, wordCount) },
    vocabulary: [],
    worksheet: [],
    listeningSpeaking: null,
    ...(isCustom && { isCustom }),
  };
}

export const COURSE = [lesson('1.0', 20, 4), lesson('1.1', 20, 3, false), lesson('1.2', 10, 2)];

/** Review entries giving each listed word the streak. */
export const schedule = (streaks: Record<string, number>) =>
  Object.fromEntries(Object.entries(streaks).map(([word, streak]) => [word, { lessonId: word.split('-')[0], streak, dueAt: 0 }]));
const streaksFor = (id: string, count: number, streak: number) => Object.fromEntries(words(id, count).map((word) => [word, streak]));
const submissions = (count: number) => Object.fromEntries(Array.from({ length: count }, (_, i) => [String(i), { type: 'MATCHING', results: [true] }]));

export const NEW_LEARNER = {};
// 1.0 tested; 1.1 at 95 % mastery (19 of 20 words at streak 3) with no worksheet stored yet.
export const MID_COURSE = {
  testScores: { '1.0': 90 },
  reviewSchedule: schedule({ ...streaksFor('1.0', 20, 3), ...streaksFor('1.1', 19, 3) }),
};
// 1.1 mastered, its worksheet done, untested: its listening step (when it had one) and its test.
export const READY_FOR_TEST = {
  testScores: { '1.0': 90 },
  reviewSchedule: schedule({ ...streaksFor('1.0', 20, 3), ...streaksFor('1.1', 20, 3) }),
  worksheetProgress: { '1.1': submissions(3) },
};
export const ALL_DONE = { testScores: { '1.0': 90, '1.1': 80, '1.2': 75 } };
