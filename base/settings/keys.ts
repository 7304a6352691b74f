// Every device-local setting of the application, with its owner noted beside it.

export const SETTINGS_KEYS = {
  // Appearance (read raw by the start page before the first paint)
  THEME: 'orvana-theme',
  THEME_MODE: 'orvana-theme-mode',
  MODERN_FONT: 'orvana-modern-font',
  // Session and sign-in
  AUTH_HINT: 'orvana-auth-hint',
  HAS_OPENED_APP: 'orvana-has-opened-app',
  USER_PROFILE_PREFIX: 'orvana-user-profile:',
  INSTALL_SEEN: 'orvana-install-seen',
  // Onboarding
  ONBOARDING_V2: 'orvana-onboarding-v2',
  // Interface language
  LANGUAGE_CODE: 'orvana-language-code',
  LANDING_LANG: 'orvana-landing-lang',
  LANGUAGE_PREFERENCE: 'orvana-language-preference',
  // Thai text display
  SPLIT_WORDS: 'orvana-split-words',
  CHINESE_DISPLAY_MODE: 'chineseDisplayMode',
  ZHUYIN_ENABLED: 'zhuyinEnabled',
  // Sounds
  SOUND_MUTED: 'sound_muted',
  // The learner's own model service: model and voice names (the address and the key stay in the host)
  MODEL_SERVICE: 'orvana-model-service',
  // Flash cards
  FLASHCARDS_ROMANIZATION_SIDE: 'flashcards_romanizationSide:v1',
  FLASHCARDS_SHOW_ROMANIZATION: 'flashcards_showRomanization:v1',
  FLASHCARDS_AUTO_PLAY_AUDIO: 'flashcards_autoPlayAudio:v1',
  FLASHCARDS_AUTO_PLAY_AUDIO_LEGACY: 'flashcards_autoPlayAudio',
  FLASHCARDS_WRITE_MODE: 'flashcards_writeMode:v1',
  FLASHCARDS_SHOW_SHORTCUTS: 'flashcards_showShortcuts',
  FLASHCARDS_SHOW_PHONETIC_ON_FRONT_V1: 'flashcards_showPhoneticOnFront:v1',
  FLASHCARDS_SHOW_PHONETIC_ON_FRONT: 'flashcards_showPhoneticOnFront',
  FLASHCARDS_DEEP_EXPLAIN_CACHE: 'flashcards_deepExplain_cache',
  FLASHCARDS_DEEP_EXPLAIN_CACHE_VERSION: 'flashcards_deepExplain_cache_version',
  // Today's plan and the task timer
  TODAYS_PLAN_COMPLETION_PREFIX: 'todaysPlan_completion_',
  TODAYS_PLAN_TIME_BUDGET: 'todaysPlan_timeBudget',
  TODAYS_PLAN_ACTIVE_TASK: 'todaysPlan_activeTask',
  TODAYS_PLAN_PENDING_COMPLETIONS_PREFIX: 'todaysPlan_pendingCompletions_',
  // Lessons and home
  LESSON_SIDEBAR_COLLAPSED: 'lesson_sidebarCollapsed:v1',
  HOME_UNIT_PREFIX: 'orvana:home-unit:v1:',
  CONVERSATION_CEFR_PREFIX: 'orvana:conversation-cefr:',
  WRITING_OUTBOX_PREFIX: 'orvana:writing-outbox:v1:',
  WRITING_CONFIRMED_PREFIX: 'orvana:writing-confirmed:v1:',
  TOOL_PROGRESS_PREFIX: 'orvana:tool-progress:v1:',
  // Reminders, culture, points
  LAST_FCM_TOKEN: 'orvana:last-fcm-token',
  PENDING_INTERACTION_LOGS: 'orvana-pending-interaction-logs',
  STREAK_CELEBRATION_SEEN: 'orvana-streak-celebration-seen',
  // Administrator aids
  DEBUG: 'orvana-debug',
  HIDE_FIRESTORE_COUNTER: 'orvana-hide-firestore-counter',
  FORCE_MOBILE_LAYOUT: 'orvana-force-mobile-layout',
  FORCE_OFFLINE_WRITING: 'orvana-force-offline-writing',
  CULTURE_INTERACTION_DEBUG: 'orvana-culture-interaction-debug',
} as const;

/** Keys kept in the per-run session storage rather than the persistent one. */
export const SESSION_KEYS = {
  CHUNK_LOAD_RELOAD: 'chunk-load-reload',
  POINTS_EARNED_TODAY: 'orvana-points-earned-today',
  SESSION_ID: 'orvana-session-id',
} as const;

/** Keys whose value is mirrored in a cookie of the same name. */
export const COOKIE_MIRRORED_KEYS: ReadonlySet<string> = new Set([SETTINGS_KEYS.AUTH_HINT, SETTINGS_KEYS.HAS_OPENED_APP]);

export const userProfileKey = (uid: string) => SETTINGS_KEYS.USER_PROFILE_PREFIX + uid;
