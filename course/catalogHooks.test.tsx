// @vitest-environment happy-dom
import { act } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { setCatalogService, useCatalog, useHydratedCatalog, useLessonRoute, type CatalogView, type LessonRouteResult } from './catalogHooks';
import { createCatalogService, type CatalogService } from './catalogService';
import { createLessonReader, CATALOG_SQL } from './lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse, type FixtureClient } from './testing/fixtureCourse';
import { useTestRoot } from '../utils/testing/testRoot';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

const view = useTestRoot();
let client: FixtureClient;
let service: CatalogService;
beforeEach(() => {
  client = fixtureClient(course);
  service = createCatalogService({ reader: createLessonReader(client.query), summary: course.summary, languageCode: 'en' });
});
afterEach(() => {
  setCatalogService(null);
});

/** Renders a hook and keeps every value it returned. */
function renderHook<T>(hook: () => T): T[] {
  const seen: T[] = [];
  function Probe() {
    seen.push(hook());
    return null;
  }
  view.render(<Probe />);
  return seen;
}

async function settle(check: () => boolean) {
  for (let i = 0; i < 200 && !check(); i++) await act(() => new Promise((r) => setTimeout(r, 5)));
  expect(check()).toBe(true);
}

describe('catalog hooks', () => {
  it('give a neutral catalog where no service exists', () => {
    const [view] = renderHook(useCatalog);
    expect(view!.isLoaded).toBe(false);
    expect(view!.units.map((unit) => [unit.id, unit.lessons.length])).toEqual([1, 2, 3, 4, 5, 6].map((id) => [id, 0]));
    expect(view!.getLesson('1.0')).toBeUndefined();
  });

  it('show the summary at once, and the hydrating hook reads the catalog', async () => {
    setCatalogService(service);
    const plain = renderHook(useCatalog);
    expect(plain[0]!.isLoaded).toBe(true);
    expect(plain[0]!.lessons.map((lesson) => lesson.id)).toEqual(['1.0', '1.3', '2.7']);
    expect(client.statements()).toEqual([]);
    view.remount();

    const views: CatalogView[] = renderHook(useHydratedCatalog);
    await settle(() => views.at(-1)!.isCatalogHydrated);
    expect(views.at(-1)!.lessons[0]!.vocabulary.length).toBeGreaterThan(0);
    expect(client.statements().filter((request) => request.sql === CATALOG_SQL)).toHaveLength(1);
  });

  it('resolve a route: loading until the lesson is known, nothing for a missing one', async () => {
    setCatalogService(service);
    const learner = { userId: null, profile: null };
    const found: LessonRouteResult[] = renderHook(() => useLessonRoute('1.3', learner));
    expect(found[0]).toEqual({ lesson: null, loading: true });
    await settle(() => !found.at(-1)!.loading);
    expect(found.at(-1)!.lesson?.id).toBe('1.3');

    const missing: LessonRouteResult[] = renderHook(() => useLessonRoute('1.99', learner));
    await settle(() => !missing.at(-1)!.loading);
    expect(missing.at(-1)).toEqual({ lesson: null, loading: false });
  });
});
