// Which screen each address shows: the table is matched exactly and in order, first match wins.
import { PATHS, type RoutePattern } from '../../base/routes/paths';

/**
 * How a route is guarded: `none` shows its screen as it is (the root redirect decides by itself),
 * `anonymous` and `auth` follow the session as "/welcome" and "/auth" do, and `signedIn` is the
 * session guard, then the onboarding guard, around every screen of a signed-in learner.
 */
export type RouteGuard = 'none' | 'anonymous' | 'auth' | 'signedIn';

export interface RouteDefinition {
  readonly pattern: RoutePattern;
  /** The screen's name: its module in `SCREENS` is loaded on demand. */
  readonly screen: string;
  readonly guard: RouteGuard;
  /** Parameters that must match a pattern to count (conversation topics are digits only). */
  readonly constraints?: Readonly<Record<string, RegExp>>;
}

const DIGITS = /^\d+$/;

export const ROUTES: readonly RouteDefinition[] = [
  { pattern: PATHS.root, screen: 'RootRedirect', guard: 'none' },
  { pattern: PATHS.welcome, screen: 'WelcomeRedirect', guard: 'anonymous' },
  { pattern: PATHS.auth, screen: 'SignInRoute', guard: 'auth' },
  { pattern: PATHS.onboarding, screen: 'OnboardingRoute', guard: 'none' },
  { pattern: PATHS.install, screen: 'InstallRoute', guard: 'signedIn' },
  { pattern: PATHS.home, screen: 'HomeRoute', guard: 'signedIn' },
  { pattern: PATHS.lessonTest, screen: 'LessonTestRoute', guard: 'signedIn' },
  { pattern: PATHS.lesson, screen: 'LessonRoute', guard: 'signedIn' },
  { pattern: PATHS.conversationTopics, screen: 'ConversationTopicsRoute', guard: 'signedIn' },
  { pattern: PATHS.conversationAnalysis, screen: 'ConversationAnalysisRoute', guard: 'signedIn', constraints: { topicId: DIGITS } },
  { pattern: PATHS.conversationPractice, screen: 'ConversationPracticeRoute', guard: 'signedIn', constraints: { topicId: DIGITS } },
  { pattern: PATHS.writingWordAnalysis, screen: 'WordWritingAnalysisRoute', guard: 'signedIn' },
  { pattern: PATHS.writingFreeAnalysis, screen: 'FreeWritingAnalysisRoute', guard: 'signedIn' },
  { pattern: PATHS.writingMenu, screen: 'MenuWritingPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.writingFree, screen: 'FreeWritingPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.writingAlphabet, screen: 'AlphabetPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.writingPractice, screen: 'WritingPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.writingLessons, screen: 'WritingLessonsRoute', guard: 'signedIn' },
  { pattern: PATHS.readingPractice, screen: 'ReadingPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.readingLesson, screen: 'ReadingLessonRoute', guard: 'signedIn' },
  { pattern: PATHS.readingLessons, screen: 'ReadingLessonSelectorRoute', guard: 'signedIn' },
  { pattern: PATHS.unitTest, screen: 'UnitTestRoute', guard: 'signedIn' },
  { pattern: PATHS.speechPractice, screen: 'SpeechPracticeRoute', guard: 'signedIn' },
  { pattern: PATHS.speech, screen: 'SpeechSelectorRoute', guard: 'signedIn' },
  { pattern: PATHS.customScenarioStory, screen: 'CustomScenarioStoryRoute', guard: 'signedIn' },
  { pattern: PATHS.scenarioStory, screen: 'ScenarioStoryRoute', guard: 'signedIn' },
  { pattern: PATHS.lessonStory, screen: 'LessonStoryRoute', guard: 'signedIn' },
  { pattern: PATHS.newsStory, screen: 'NewsStoryRoute', guard: 'signedIn' },
  { pattern: PATHS.storyReader, screen: 'StoryReaderRoute', guard: 'signedIn' },
  { pattern: PATHS.stories, screen: 'StoriesRoute', guard: 'signedIn' },
  { pattern: PATHS.cultureSeries, screen: 'CultureSeriesRoute', guard: 'signedIn' },
  { pattern: PATHS.cultureContent, screen: 'CultureContentRoute', guard: 'signedIn' },
  { pattern: PATHS.culture, screen: 'CultureRoute', guard: 'signedIn' },
  { pattern: PATHS.vocabulary, screen: 'VocabularyRoute', guard: 'signedIn' },
  { pattern: PATHS.review, screen: 'ReviewRoute', guard: 'signedIn' },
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
