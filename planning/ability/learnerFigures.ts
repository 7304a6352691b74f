// The figures the estimate starts from: the review schedule's statistics and the engagement
// measures of the learner document.
import { conversationPracticeCounts, learnerNumber, testScores, weeklyPoints, type LearnerFields } from '../../learner';
import type { Lesson } from '../../course/lesson';
import { bestStreaks, dueReviewCount, type LessonUnits, type ReviewSchedule } from '../../vocabulary/review';
import { clamp, streakWeight } from './curves';

export interface ReviewStatistics {
  weightedKnownWords: number;
  tracked: number;
  mastered: number;
  familiar: number;
  learning: number;
  /** Entries not yet learned. */
  scheduleCount: number;
  due: number;
  /** 0–1: how little of the schedule is overdue; 0.5 with no schedule. */
  discipline: number;
}

export function reviewStatistics(
  schedule: ReviewSchedule,
  units: readonly LessonUnits[],
  customLessons: readonly Lesson[],
  now: number,
): ReviewStatistics {
  const streaks = Object.values(bestStreaks(schedule));
  const scheduleCount = Object.values(schedule).filter((entry) => entry.streak < 9).length;
  const due = dueReviewCount(schedule, units, customLessons, now);
  return {
    weightedKnownWords: Math.round(streaks.reduce((sum, streak) => sum + streakWeight(streak), 0)),
    tracked: streaks.length,
    mastered: streaks.filter((streak) => streak >= 5).length,
    familiar: streaks.filter((streak) => streak >= 2 && streak < 5).length,
    learning: streaks.filter((streak) => streak < 2).length,
    scheduleCount,
    due,
    discipline: scheduleCount === 0 ? 0.5 : clamp(1 - due / scheduleCount, 0, 1),
  };
}

export type EngagementLevel = 'casual' | 'regular' | 'dedicated' | 'intensive';

export interface EngagementFigures {
  currentStreak: number;
  longestStreak: number;
  totalPoints: number;
  /** Over the four most recent weeks with points. */
  averageWeeklyPoints: number;
  conversationSessions: number;
  conversationTopics: number;
  conversationHours: number;
  conversationTimeMs: number;
  lessonsCompleted: number;
  lessonsAvailable: number;
  curriculumProgress: number;
  /** Null without any test score. */
  averageTestScore: number | null;
  level: EngagementLevel;
}

const mean = (values: readonly number[]) => values.reduce((sum, value) => sum + value, 0) / values.length;

export function engagementFigures(learner: LearnerFields, courseLessonCount: number, customLessonCount: number): EngagementFigures {
  const weeks = Object.entries(weeklyPoints(learner))
    .sort(([a], [b]) => (a < b ? 1 : a > b ? -1 : 0))
    .slice(0, 4)
    .map(([, points]) => points);
  const averageWeeklyPoints = weeks.length === 0 ? 0 : Math.round(mean(weeks));
  const scores = Object.values(testScores(learner));
  const counts = conversationPracticeCounts(learner);
  const currentStreak = learnerNumber(learner, 'currentStreak');
  const lessonsCompleted = scores.length;
  const lessonsAvailable = courseLessonCount + customLessonCount;
  const conversationTimeMs = Math.max(0, learnerNumber(learner, 'conversationTotalTimeMs'));
  const x = averageWeeklyPoints / 100 + 2 * currentStreak + 5 * lessonsCompleted;
  return {
    currentStreak,
    longestStreak: learnerNumber(learner, 'longestStreak'),
    totalPoints: learnerNumber(learner, 'totalPoints'),
    averageWeeklyPoints,
    conversationSessions: Object.values(counts).reduce((sum, count) => sum + count, 0),
    conversationTopics: Object.keys(counts).length,
    conversationHours: conversationTimeMs / 3_600_000,
    conversationTimeMs,
    lessonsCompleted,
    lessonsAvailable,
    curriculumProgress: lessonsAvailable === 0 ? 0 : Math.round((lessonsCompleted / lessonsAvailable) * 100),
    averageTestScore: scores.length === 0 ? null : Math.round(mean(scores)),
    level: x >= 100 ? 'intensive' : x >= 50 ? 'dedicated' : x >= 20 ? 'regular' : 'casual',
  };
}

/** Hours and minutes in the locale's narrow units; minutes alone under an hour. */
export function formatDuration(ms: number, locale: string): string {
  const totalMinutes = Math.floor(Math.max(0, ms) / 60_000);
  const unit = (value: number, name: 'hour' | 'minute') => new Intl.NumberFormat(locale, { style: 'unit', unit: name, unitDisplay: 'narrow' }).format(value);
  const hours = Math.floor(totalMinutes / 60);
  return hours === 0 ? unit(totalMinutes, 'minute') : `${unit(hours, 'hour')} ${unit(totalMinutes % 60, 'minute')}`;
}
