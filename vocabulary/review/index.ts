// The review schedule: the streak rules, the progress figures over word lists, the due
// selections, and the learner's live schedule with its two writes.
export {
  REVIEW_INTERVALS_S,
  STREAK_LEVELS,
  isKnownStreak,
  isLearnedStreak,
  makeScheduleEntry,
  nextReviewAt,
  nextStreak,
  nowInSeconds,
  streakCategory,
  wholeStreak,
  type StreakCategory,
} from './streaks';
export {
  bestStreaks,
  isLessonMastered,
  lessonProgress,
  lessonVocabulary,
  lessonVocabularyCount,
  masteryPercent,
  seenWordCount,
  type CategoryCounts,
  type ReviewSchedule,
  type WordRef,
} from './progress';
export { dueReviewCount, dueReviewItems, dueWords, reviewCardsForLesson, vocabularyIndex, type LessonUnits, type ReviewCard } from './dueReviews';
export {
  REVIEW_SCHEDULE,
  createReviewScheduler,
  type LearnedUpdate,
  type ReviewAnswer,
  type ReviewScheduleState,
  type ReviewScheduler,
  type ReviewUpdate,
} from './reviewScheduler';
