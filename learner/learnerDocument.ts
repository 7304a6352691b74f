// The learner document `users/{uid}`: its type and the only readers of its fields. A stored
// document may hold anything in any field, so every reader checks what it reads and answers an
// empty value for what does not fit; nothing else in the app parses these fields.

/**
 * The learner document as the app holds it. The fields named here are the ones read through
 * this module; a feature's other fields are kept as they came.
 */
export interface LearnerDocument {
  uid: string;
  email?: string | null;
  displayName?: string | null;
  photoURL?: string | null;
  firstName?: string;
  lastName?: string;
  thaiFirstName?: string;
  thaiLastName?: string;
  thaiName?: string;
  customPhotoURL?: string | null;
  fallbackAvatar?: string | null;
  learnerPersonalContext?: string | null;
  speakingLevel?: string;
  readingLevel?: string;
  learningGoal?: string;
  hasCompletedOnboardingV2?: boolean;
  totalPoints?: number;
  weeklyPoints?: Record<string, number>;
  currentStreak?: number;
  longestStreak?: number;
  lastActivityDate?: string;
  [field: string]: unknown;
}

/** Any stored form of the document: a `LearnerDocument`, or a snapshot's raw data. */
export type LearnerFields = Readonly<Record<string, unknown>>;

/** A best passing unit test (`unitTestScores`, keyed by unit number as text). */
export interface UnitTestResult {
  score: number;
  /** Day key of the attempt. */
  datePassed: string;
  isPlacementTest: boolean;
  totalQuestions: number;
  correctAnswers: number;
}

/** One checked worksheet exercise (`worksheetProgress`, by lesson and then item position). */
export interface WorksheetSubmission {
  type: string;
  /** One per pair, sentence or question. */
  results: boolean[];
}

/** A word's place in the review schedule (`reviewSchedule`, keyed by the Thai word). */
export interface ReviewEntry {
  lessonId: string;
  /** Consecutive right answers, a whole number of at least 0. */
  streak: number;
  /** Next review in whole seconds since 1970; null for a learned word. */
  dueAt: number | null;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const isFiniteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** The entries of a map field that `read` accepts; an absent or malformed map is empty. */
function mapOf<T>(value: unknown, read: (entry: unknown) => T | null): Record<string, T> {
  if (!isRecord(value)) return {};
  const map: Record<string, T> = {};
  for (const [key, entry] of Object.entries(value)) {
    const accepted = read(entry);
    if (accepted !== null) map[key] = accepted;
  }
  return map;
}

const finiteOrNull = (value: unknown) => (isFiniteNumber(value) ? value : null);

/** A numeric field; anything else (absent, text, NaN) reads as 0. */
export function learnerNumber(learner: LearnerFields, field: string): number {
  const value = learner[field];
  return isFiniteNumber(value) ? value : 0;
}

/** A text field; anything else reads as "". */
export function learnerText(learner: LearnerFields, field: string): string {
  const value = learner[field];
  return typeof value === 'string' ? value : '';
}

/** Points per ISO week, numbers only. */
export function weeklyPoints(learner: LearnerFields): Record<string, number> {
  return mapOf(learner.weeklyPoints, finiteOrNull);
}

/** The learner's points of one ISO week (0 when none). */
export function weekPoints(learner: LearnerFields, week: string): number {
  return weeklyPoints(learner)[week] ?? 0;
}

/** Accent ids the learner has unlocked; null when the document lists none. */
export function unlockedThemes(learner: LearnerFields): string[] | null {
  const themes = learner.unlockedThemes;
  return Array.isArray(themes) ? themes.filter((id): id is string => typeof id === 'string') : null;
}

/** Lesson test scores by lesson identifier; a key means the lesson is completed. */
export function testScores(learner: LearnerFields): Record<string, number> {
  return mapOf(learner.testScores, finiteOrNull);
}

/** Lessons whose single test retake has been used. */
export function testRetakes(learner: LearnerFields): Record<string, true> {
  return mapOf(learner.testRetakes, (entry) => (entry === true ? true : null));
}

/** Best passing unit tests by unit number as text. */
export function unitTestScores(learner: LearnerFields): Record<string, UnitTestResult> {
  return mapOf(learner.unitTestScores, (entry) =>
    isRecord(entry) && isFiniteNumber(entry.score)
      ? {
          score: entry.score,
          datePassed: learnerText(entry, 'datePassed'),
          isPlacementTest: entry.isPlacementTest === true,
          totalQuestions: learnerNumber(entry, 'totalQuestions'),
          correctAnswers: learnerNumber(entry, 'correctAnswers'),
        }
      : null,
  );
}

function submission(entry: unknown): WorksheetSubmission | null {
  if (!isRecord(entry) || typeof entry.type !== 'string') return null;
  const results = Array.isArray(entry.results) ? entry.results.filter((result): result is boolean => typeof result === 'boolean') : [];
  return { type: entry.type, results };
}

/** Checked worksheet exercises: lesson identifier → item position (as text) → submission. */
export function worksheetProgress(learner: LearnerFields): Record<string, Record<string, WorksheetSubmission>> {
  return mapOf(learner.worksheetProgress, (lesson) => (isRecord(lesson) ? mapOf(lesson, submission) : null));
}

/** The review schedule: Thai word → entry. */
export function reviewSchedule(learner: LearnerFields): Record<string, ReviewEntry> {
  return mapOf(learner.reviewSchedule, (entry) =>
    isRecord(entry)
      ? { lessonId: learnerText(entry, 'lessonId'), streak: Math.max(0, Math.floor(learnerNumber(entry, 'streak'))), dueAt: finiteOrNull(entry.dueAt) }
      : null,
  );
}

/**
 * The onboarding answers: the `onboardingChoices` object, or, in older documents that have none,
 * the document itself, whose top-level fields hold the same answers. Planning validates them.
 */
export function onboardingAnswers(learner: LearnerFields): LearnerFields {
  return isRecord(learner.onboardingChoices) ? learner.onboardingChoices : learner;
}

/** The figures of the plan summary written when onboarding finished (`onboardingPlan`). */
export function onboardingPlanFigures(learner: LearnerFields): { targetMonths: number | null; dailyMinutes: number | null } {
  const plan = isRecord(learner.onboardingPlan) ? learner.onboardingPlan : {};
  return { targetMonths: finiteOrNull(plan.targetMonths), dailyMinutes: finiteOrNull(plan.dailyMinutes) };
}

/** How many unassigned saved words make a personal lesson: the learner's choice, else 15. */
export function customLessonThreshold(learner: LearnerFields): number {
  const value = learner.customLessonThreshold;
  return isFiniteNumber(value) && Number.isInteger(value) && value >= 1 ? value : 15;
}

/** Starred Thai words in the order they were starred. */
export function starredWords(learner: LearnerFields): string[] {
  const words = learner.starredWords;
  return Array.isArray(words) ? words.filter((word): word is string => typeof word === 'string') : [];
}

/** Reading pages viewed at least once: page key → true. */
export function readingPagesViewed(learner: LearnerFields): Record<string, true> {
  return mapOf(learner.readingPagesViewed, (entry) => (entry === true ? true : null));
}

/** Conversation sessions per topic. */
export function conversationPracticeCounts(learner: LearnerFields): Record<string, number> {
  return mapOf(learner.conversationPracticeCounts, (entry) => (isFiniteNumber(entry) && entry > 0 ? entry : null));
}
