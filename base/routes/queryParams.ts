// The query parameters that links put on addresses, read leniently: a bad value means the default.

export const LESSON_TABS = ['vocabulary', 'worksheet', 'listeningSpeaking', 'test'] as const;
export type LessonTab = (typeof LESSON_TABS)[number];

export const TEST_DISPLAYS = ['thai', 'romanization', 'zhuyin', 'hanzi'] as const;
export type TestDisplay = (typeof TEST_DISPLAYS)[number];

export type AuthMode = 'signIn' | 'create';

const oneOf = <T extends string>(values: readonly T[], value: string | null): value is T => values.includes(value as T);

/** "/lessons/:lessonId": the tab (vocabulary unless one of the four) and a Thai word to focus. */
export function lessonQuery(search: URLSearchParams): { tab: LessonTab; word: string | null } {
  const tab = search.get('tab');
  const word = search.get('word');
  return { tab: oneOf(LESSON_TABS, tab) ? tab : 'vocabulary', word: word ? word : null };
}

/**
 * "/lessons/:lessonId/test": `display`, else the older `romanized` ("1" romanization, "0" Thai),
 * else null: the learner's default mode.
 */
export function testDisplayQuery(search: URLSearchParams): TestDisplay | null {
  const display = search.get('display');
  if (oneOf(TEST_DISPLAYS, display)) return display;
  const romanized = search.get('romanized');
  return romanized === '1' ? 'romanization' : romanized === '0' ? 'thai' : null;
}

/** The query of a link to a lesson test: the mode, and `romanized` for older readers. */
export function testDisplayLink(display: TestDisplay): Record<string, string> {
  return { display, romanized: display === 'thai' ? '0' : '1' };
}

/** "/auth": "create" opens account creation, anything else sign-in. */
export function authModeQuery(search: URLSearchParams): AuthMode {
  return search.get('mode') === 'create' ? 'create' : 'signIn';
}
