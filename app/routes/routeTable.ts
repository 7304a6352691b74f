// Which screen each address shows: the table is matched exactly and in order, first match wins.

export const PATHS = {
  root: '/',
  welcome: '/welcome',
  auth: '/auth',
  onboarding: '/onboarding',
  install: '/install',
  home: '/home',
  lessons: '/lessons',
  conversationTopics: '/conversation/topics',
  writingLessons: '/writing/lessons',
  writingAlphabet: '/writing/alphabet',
  writingFree: '/writing/free',
  writingMenu: '/writing/menu',
  writingWordAnalysis: '/writing/analysis/word',
  writingFreeAnalysis: '/writing/analysis/free',
  readingLessons: '/reading/lessons',
  speech: '/speech',
  stories: '/stories',
  culture: '/culture',
  vocabulary: '/vocabulary',
  review: '/review',
} as const;

/** Where sign-in lands: the mode picks account creation or sign-in. */
export const SIGN_IN_PATH = `${PATHS.auth}?mode=signIn`;

export type RouteGuard = 'none' | 'anonymous' | 'auth' | 'install' | 'signedIn';

/** Route kinds the frame handles itself; every other route names its screen module. */
export type FrameRoute = 'rootRedirect' | 'welcome' | 'auth' | 'onboarding' | 'install';

export interface RouteDefinition {
  readonly pattern: string;
  /** The frame's own handling, or the name of the signed-in screen. */
  readonly screen: FrameRoute | string;
  readonly guard: RouteGuard;
  /** Parameters that must match a pattern to count (conversation topics are digits only). */
  readonly constraints?: Readonly<Record<string, RegExp>>;
}

const DIGITS = /^\d+$/;

export const ROUTES: readonly RouteDefinition[] = [
  { pattern: '/', screen: 'rootRedirect', guard: 'none' },
  { pattern: '/welcome', screen: 'welcome', guard: 'anonymous' },
  { pattern: '/auth', screen: 'auth', guard: 'auth' },
  { pattern: '/onboarding', screen: 'onboarding', guard: 'none' },
  { pattern: '/install', screen: 'install', guard: 'install' },
  { pattern: '/home', screen: 'HomeRoute', guard: 'signedIn' },
  { pattern: '/lessons/:lessonId/test', screen: 'LessonTestRoute', guard: 'signedIn' },
  { pattern: '/lessons/:lessonId', screen: 'LessonRoute', guard: 'signedIn' },
  { pattern: '/conversation/topics', screen: 'ConversationTopicsRoute', guard: 'signedIn' },
  { pattern: '/conversation/:topicId/analysis', screen: 'ConversationAnalysisRoute', guard: 'signedIn', constraints: { topicId: DIGITS } },
  { pattern: '/conversation/:topicId', screen: 'ConversationPracticeRoute', guard: 'signedIn', constraints: { topicId: DIGITS } },
  { pattern: '/writing/analysis/word', screen: 'WordWritingAnalysisRoute', guard: 'signedIn' },
  { pattern: '/writing/analysis/free', screen: 'FreeWritingAnalysisRoute', guard: 'signedIn' },
  { pattern: '/writing/menu', screen: 'MenuWritingPracticeRoute', guard: 'signedIn' },
  { pattern: '/writing/free', screen: 'FreeWritingPracticeRoute', guard: 'signedIn' },
  { pattern: '/writing/alphabet/:categoryId', screen: 'AlphabetPracticeRoute', guard: 'signedIn' },
  { pattern: '/writing/lessons/:lessonId', screen: 'WritingPracticeRoute', guard: 'signedIn' },
  { pattern: '/writing/lessons', screen: 'WritingLessonsRoute', guard: 'signedIn' },
  { pattern: '/reading/lessons/:lessonId/practice', screen: 'ReadingPracticeRoute', guard: 'signedIn' },
  { pattern: '/reading/lessons/:lessonId', screen: 'ReadingLessonRoute', guard: 'signedIn' },
  { pattern: '/reading/lessons', screen: 'ReadingLessonSelectorRoute', guard: 'signedIn' },
  { pattern: '/units/:unitId/test', screen: 'UnitTestRoute', guard: 'signedIn' },
  { pattern: '/speech/:speechId', screen: 'SpeechPracticeRoute', guard: 'signedIn' },
  { pattern: '/speech', screen: 'SpeechSelectorRoute', guard: 'signedIn' },
  { pattern: '/stories/generate/custom/:scenarioId', screen: 'CustomScenarioStoryRoute', guard: 'signedIn' },
  { pattern: '/stories/generate/scenario/:scenarioId', screen: 'ScenarioStoryRoute', guard: 'signedIn' },
  { pattern: '/stories/generate/lesson', screen: 'LessonStoryRoute', guard: 'signedIn' },
  { pattern: '/stories/news/:articleId', screen: 'NewsStoryRoute', guard: 'signedIn' },
  { pattern: '/stories/story/:storyId', screen: 'StoryReaderRoute', guard: 'signedIn' },
  { pattern: '/stories', screen: 'StoriesRoute', guard: 'signedIn' },
  { pattern: '/culture/series/:seriesId', screen: 'CultureSeriesRoute', guard: 'signedIn' },
  { pattern: '/culture/:contentId', screen: 'CultureContentRoute', guard: 'signedIn' },
  { pattern: '/culture', screen: 'CultureRoute', guard: 'signedIn' },
  { pattern: '/vocabulary', screen: 'VocabularyRoute', guard: 'signedIn' },
  { pattern: '/review', screen: 'ReviewRoute', guard: 'signedIn' },
];

export interface RouteMatch {
  readonly route: RouteDefinition;
  /** Path parameters, percent-decoded. */
  readonly params: Readonly<Record<string, string>>;
}

function matchPattern(route: RouteDefinition, parts: readonly string[]): RouteMatch | null {
  const patternParts = route.pattern.split('/');
  if (patternParts.length !== parts.length) return null;
  const params: Record<string, string> = {};
  for (let i = 0; i < parts.length; i++) {
    const expected = patternParts[i]!;
    const actual = parts[i]!;
    if (!expected.startsWith(':')) {
      if (expected !== actual) return null;
      continue;
    }
    if (actual === '') return null;
    let value: string;
    try {
      value = decodeURIComponent(actual);
    } catch {
      return null;
    }
    const name = expected.slice(1);
    if (route.constraints?.[name] && !route.constraints[name].test(value)) return null;
    params[name] = value;
  }
  return { route, params };
}

/** The first route whose pattern matches the whole path; null means "redirect to /". */
export function matchRoute(pathname: string): RouteMatch | null {
  const parts = pathname.split('/');
  for (const route of ROUTES) {
    const match = matchPattern(route, parts);
    if (match) return match;
  }
  return null;
}
