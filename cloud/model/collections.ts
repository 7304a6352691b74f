/** Top-level collections of the document store. */
export const COLLECTIONS = {
  USERS: 'users',
  PUBLIC_PROFILES: 'public_profiles',
  SHAME_WALL: 'shame_wall',
  ANNOUNCEMENTS: 'announcements',
  CHALLENGES: 'challenges',
  CHAT_MESSAGES: 'chat_messages',
  USER_BLOCKS: 'user_blocks',
  USER_REPORTS: 'user_reports',
  STORIES: 'stories',
  READING_SESSIONS: 'reading_sessions',
  READING_STATS: 'reading_stats',
  NEWS_FEED: 'news_feed',
  NEWS_ARTICLE_CONTENT: 'news_article_content',
  CUSTOM_STORY_SCENARIOS: 'custom_story_scenarios',
  CULTURE_CONTENT: 'culture_content',
  MOVIE_SERIES: 'movie_series',
  PENDING_CULTURE_SUBMISSIONS: 'pending_culture_submissions',
  CULTURE_VIEW_SESSIONS: 'culture_view_sessions',
  CULTURE_VOCAB_ESTIMATES: 'culture_vocab_estimates',
  INTERACTION_LOGS: 'interaction_logs',
  SPEECHES: 'speeches',
  SPEECH_SESSIONS: 'speech_sessions',
  CUSTOM_WORDS: 'custom_words',
  CUSTOM_LESSONS: 'custom_lessons',
  DAILY_PLAN_COMPLETIONS: 'daily_plan_completions',
} as const;

/** Sub-collections of a learner document `users/{uid}`. */
export const LEARNER_SUBCOLLECTIONS = {
  NOTIFICATION_TOKENS: 'notificationTokens',
  TOOL_PROGRESS: 'toolProgress',
  WRITING_ATTEMPTS: 'writingAttempts',
  CULTURE_LIKES: 'cultureLikes',
} as const;

export type CollectionName = (typeof COLLECTIONS)[keyof typeof COLLECTIONS];
