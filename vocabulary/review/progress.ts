// How far a learner has come with a list of words: streaks per word, counts per category, the
// mastery percent and the lesson word lists these figures are taken over.
import type { Lesson } from '../../course/lesson';
import type { ReviewEntry } from '../../learner';
import { STREAK_LEVELS, streakCategory, wholeStreak, type StreakCategory } from './streaks';

export type ReviewSchedule = Readonly<Record<string, ReviewEntry>>;

/** Anything that names a Thai word: a vocabulary item, or a bare word of a lesson's word list. */
export interface WordRef {
  readonly thai: string;
}

/** Word → streak, for the words that have been answered at least once. */
export function bestStreaks(schedule: ReviewSchedule): Record<string, number> {
  const streaks: Record<string, number> = {};
  for (const [word, entry] of Object.entries(schedule)) {
    const streak = wholeStreak(entry.streak);
    if (streak > 0) streaks[word] = streak;
  }
  return streaks;
}

export type CategoryCounts = Record<StreakCategory, number>;

export function lessonProgress(words: readonly WordRef[], schedule: ReviewSchedule): CategoryCounts {
  const streaks = bestStreaks(schedule);
  const counts: CategoryCounts = { new: 0, learning: 0, almost: 0, mastered: 0 };
  for (const { thai } of words) counts[streakCategory(streaks[thai])] += 1;
  return counts;
}

/** Each word counts up to mastered (3); an empty list is fully mastered. */
export function masteryPercent(words: readonly WordRef[], schedule: ReviewSchedule): number {
  if (words.length === 0) return 100;
  const streaks = bestStreaks(schedule);
  const earned = words.reduce((sum, { thai }) => sum + Math.min(streaks[thai] ?? 0, STREAK_LEVELS.MASTERED), 0);
  const percent = Math.round((earned / (STREAK_LEVELS.MASTERED * words.length)) * 100);
  return Math.min(100, Math.max(0, percent));
}

export function isLessonMastered(words: readonly WordRef[], schedule: ReviewSchedule): boolean {
  return masteryPercent(words, schedule) === 100;
}

/** How many of the words have been answered at least once. */
export function seenWordCount(words: readonly WordRef[], schedule: ReviewSchedule): number {
  const streaks = bestStreaks(schedule);
  return words.filter(({ thai }) => (streaks[thai] ?? 0) > 0).length;
}

/** A catalog lesson's words for counting: its summary's word list when it has one, else its vocabulary. */
export function lessonVocabulary(lesson: Pick<Lesson, 'contentSummary' | 'vocabulary'>): readonly WordRef[] {
  const listed = lesson.contentSummary?.vocabularyWords;
  return listed ? listed.map((thai) => ({ thai })) : lesson.vocabulary;
}

export function lessonVocabularyCount(lesson: Pick<Lesson, 'contentSummary' | 'vocabulary'>): number {
  return lessonVocabulary(lesson).length;
}
