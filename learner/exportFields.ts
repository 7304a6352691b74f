// What the learner's data export carries from the learner document and from this device.
import { SETTINGS_KEYS } from '../base/settings/keys';

export const PROFILE_FIELDS = [
  'uid',
  'email',
  'displayName',
  'firstName',
  'lastName',
  'thaiFirstName',
  'thaiLastName',
  'thaiName',
  'customPhotoURL',
  'speakingLevel',
  'readingLevel',
  'learningGoal',
  'hasCompletedOnboardingV2',
] as const;

export const GAMIFICATION_FIELDS = ['totalPoints', 'weeklyPoints', 'currentStreak', 'longestStreak', 'lastActivityDate'] as const;

export const PROGRESS_FIELDS = [
  'testScores',
  'testRetakes',
  'reviewSchedule',
  'starredWords',
  'readingPagesViewed',
  'worksheetProgress',
  'conversationPracticeCounts',
  'conversationTotalTimeMs',
] as const;

/** Device settings carried in the export, read raw as this device stores them: each is a key of the settings table. */
export const EXPORTED_PREFERENCES = [
  SETTINGS_KEYS.SPLIT_WORDS,
  SETTINGS_KEYS.THEME,
  SETTINGS_KEYS.MODERN_FONT,
  SETTINGS_KEYS.ZHUYIN_ENABLED,
  SETTINGS_KEYS.FLASHCARDS_SHOW_PHONETIC_ON_FRONT,
  SETTINGS_KEYS.FLASHCARDS_AUTO_PLAY_AUDIO,
  SETTINGS_KEYS.FLASHCARDS_SHOW_SHORTCUTS,
  SETTINGS_KEYS.SOUND_MUTED,
] as const;
