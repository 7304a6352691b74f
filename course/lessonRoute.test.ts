import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { createCatalogService } from './catalogService';
import type { Lesson } from './lesson';
import { createLessonReader, LESSON_SQL } from './lessonReader';
import { resolveLessonRoute, type LessonRouteContext } from './lessonRoute';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from './testing/fixtureCourse';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

const PERSONAL: Lesson = { id: 'custom-12', title: { en: 'My words' }, vocabulary: [], worksheet: [], listeningSpeaking: null, isCustom: true };

function routeContext(overrides: Partial<LessonRouteContext> = {}) {
  const client = fixtureClient(course);
  const catalog = createCatalogService({ reader: createLessonReader(client.query), summary: course.summary, languageCode: 'en' });
  const log = { warn: vi.fn() };
  const lookups: [string, string][] = [];
  const context: LessonRouteContext = {
    catalog,
    languageCode: 'en',
    translate: (key) => key,
    profile: { firstName: 'Ann', thaiName: 'แอน' },
    userId: 'learner-1',
    customLessons: async (userId, id) => {
      lookups.push([userId, id]);
      return userId === 'learner-1' && id === PERSONAL.id ? PERSONAL : null;
    },
    log,
    ...overrides,
  };
  return { context, client, log, lookups };
}

describe('lesson route', () => {
  it('loads a course lesson, and yields a full one at once', async () => {
    const { context, client } = routeContext();
    const lesson = await resolveLessonRoute('1.3', context);
    expect(lesson).toMatchObject({ id: '1.3', listeningSpeaking: null });
    expect(lesson!.worksheet.length).toBeGreaterThan(0);
    expect(await resolveLessonRoute('1.3', context)).toBe(lesson);
    expect(client.statements().filter((request) => request.sql === LESSON_SQL)).toHaveLength(1);
  });

  it('builds the name lesson from the profile', async () => {
    const { context } = routeContext();
    expect(await resolveLessonRoute('my-name', context)).toMatchObject({ id: 'my-name', vocabulary: [{ thai: 'แอน', phonetic: 'Ann' }] });
  });

  it("reads the learner's personal lesson", async () => {
    const { context, lookups } = routeContext();
    expect(await resolveLessonRoute('custom-12', context)).toBe(PERSONAL);
    expect(lookups).toEqual([['learner-1', 'custom-12']]);
  });

  it.each([
    ['a lesson the course does not have', '1.99', {}],
    ['a unit the course does not have', '7.1', {}],
    ['the name lesson without a Thai name', 'my-name', { profile: { firstName: 'Ann', thaiName: ' ' } }],
    ['the name lesson without a profile', 'my-name', { profile: null }],
    ["another learner's personal lesson", 'custom-12', { userId: 'learner-2' }],
    ['a personal lesson when nobody is signed in', 'custom-12', { userId: null }],
    ['a malformed personal lesson id', 'custom-12/../../users', {}],
    ['a personal lesson id with letters', 'custom-1a', {}],
    ['an unknown name', 'review', {}],
    ['a personal lesson while the app has none', 'custom-12', { customLessons: null }],
  ])('yields nothing for %s', async (_name, id, overrides: Partial<LessonRouteContext>) => {
    const { context, lookups } = routeContext(overrides);
    expect(await resolveLessonRoute(id, context)).toBeNull();
    if (!/^custom-[0-9]+$/.test(id) || !context.userId) expect(lookups).toEqual([]);
  });

  it('logs a failed load and yields nothing', async () => {
    const { context, client, log } = routeContext();
    client.failNextLoads(1);
    expect(await resolveLessonRoute('1.3', context)).toBeNull();
    expect(log.warn).toHaveBeenCalledWith('Failed to resolve route resource:', expect.objectContaining({ message: 'Content download failed (503)' }));
  });
});
