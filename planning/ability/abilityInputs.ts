// What the ability estimate reads: the learner document, the course, the personal lessons and
// words, and the activity records of features that keep their own (reading, speeches, culture).
import type { LearnerFields } from '../../learner';
import type { Lesson } from '../../course/lesson';
import type { LessonUnits } from '../../vocabulary/review';

/** The scores of one rehearsed speech, each out of 10, and the length of its video. */
export interface SpeechSession {
  pronunciationScore: number;
  fluencyScore: number;
  toneScore: number;
  confidenceScore: number;
  videoDurationSeconds: number;
}

export interface AbilityActivity {
  totalWordsRead: number;
  speechSessions: readonly SpeechSession[];
  /** Watch time of each of the latest culture viewing sessions. */
  cultureWatchTimesMs: readonly number[];
}

export const NO_ACTIVITY: AbilityActivity = { totalWordsRead: 0, speechSessions: [], cultureWatchTimesMs: [] };

export interface AbilityInputs {
  uid: string;
  learner: LearnerFields;
  /** The course in catalog order. */
  units: readonly LessonUnits[];
  customLessons: readonly Lesson[];
  customWords: readonly { thai: string }[];
  activity: AbilityActivity;
}
