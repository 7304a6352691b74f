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

/** "/lessons/:lessonId/test": `display`, else the older `romanized` ("1" romanization, "0" Thai), else Thai. */
export function testDisplayQuery(search: URLSearchParams): TestDisplay {
  const display = search.get('display');
  if (oneOf(TEST_DISPLAYS, display)) return display;
  const romanized = search.get('romanized');
  return romanized === '1' ? 'romanization' : 'thai';
}

function wholeNumber(value: string | null): number | null {
  if (value === null || value.trim() === '') return null;
  const number = Number(value);
  return Number.isFinite(number) ? Math.floor(number) : null;
}

/** "/culture/:contentId": the item index (non-negative) and the start time in whole seconds (floored, not negative). */
export function cultureQuery(search: URLSearchParams): { index: number | null; startSeconds: number | null } {
  const index = wholeNumber(search.get('index'));
  const start = wholeNumber(search.get('t'));
  return { index: index !== null && index >= 0 ? index : null, startSeconds: start === null ? null : Math.max(0, start) };
}

/** "/stories/generate/lesson": lesson ids joined with ",", blanks trimmed and empty items dropped. */
export function lessonIdsQuery(search: URLSearchParams): string[] {
  return (search.get('lessonIds') ?? '')
    .split(',')
    .map((id) => id.trim())
    .filter(Boolean);
}

/** "/auth": "create" opens account creation, anything else sign-in. */
export function authModeQuery(search: URLSearchParams): AuthMode {
  return search.get('mode') === 'create' ? 'create' : 'signIn';
}
