// Every address of the app. A path with ":" parts is a pattern whose parts are a screen's route
// parameters; each constant is the pattern of exactly one route of the frame's route table.

export const PATHS = {
  root: '/',
  welcome: '/welcome',
  auth: '/auth',
  onboarding: '/onboarding',
  install: '/install',
  home: '/home',
  lessonTest: '/lessons/:lessonId/test',
  lesson: '/lessons/:lessonId',
  conversationTopics: '/conversation/topics',
  conversationAnalysis: '/conversation/:topicId/analysis',
  conversationPractice: '/conversation/:topicId',
  writingWordAnalysis: '/writing/analysis/word',
  writingFreeAnalysis: '/writing/analysis/free',
  writingMenu: '/writing/menu',
  writingFree: '/writing/free',
  writingAlphabet: '/writing/alphabet/:categoryId',
  writingPractice: '/writing/lessons/:lessonId',
  writingLessons: '/writing/lessons',
  readingPractice: '/reading/lessons/:lessonId/practice',
  readingLesson: '/reading/lessons/:lessonId',
  readingLessons: '/reading/lessons',
  unitTest: '/units/:unitId/test',
  speechPractice: '/speech/:speechId',
  speech: '/speech',
  customScenarioStory: '/stories/generate/custom/:scenarioId',
  scenarioStory: '/stories/generate/scenario/:scenarioId',
  lessonStory: '/stories/generate/lesson',
  newsStory: '/stories/news/:articleId',
  storyReader: '/stories/story/:storyId',
  stories: '/stories',
  cultureSeries: '/culture/series/:seriesId',
  cultureContent: '/culture/:contentId',
  culture: '/culture',
  vocabulary: '/vocabulary',
  review: '/review',
} as const;

export type RoutePattern = (typeof PATHS)[keyof typeof PATHS];

type ParamNames<P extends string> = P extends `${string}:${infer Name}/${infer Rest}` ? Name | ParamNames<Rest> : P extends `${string}:${infer Name}` ? Name : never;

/** The parameters a pattern names: `RouteParams<'/lessons/:lessonId'>` is `{ lessonId: string }`. */
export type RouteParams<P extends string> = { readonly [Name in ParamNames<P>]: string };

/** What every screen of a route receives: its pattern's parameters, decoded, and the address's query. */
export interface ScreenProps<P extends string = string> {
  params: RouteParams<P>;
  query: URLSearchParams;
}

/** Where sign-in lands: the mode picks account creation or sign-in. */
export const SIGN_IN_PATH = `${PATHS.auth}?mode=signIn`;

/**
 * The address of a route: parameters percent-encoded into the pattern, then the query, if any,
 * in the given order. `pathTo(PATHS.lesson, { lessonId: '1.3' }, { tab: 'worksheet' })` is
 * "/lessons/1.3?tab=worksheet".
 */
export function pathTo<P extends RoutePattern>(pattern: P, params: RouteParams<P>, query: Readonly<Record<string, string>> = {}): string {
  const path = pattern.replace(/:(\w+)/g, (_, name: string) => encodeURIComponent((params as Record<string, string>)[name]!));
  const search = new URLSearchParams(query).toString();
  return search ? `${path}?${search}` : path;
}
