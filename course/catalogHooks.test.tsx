// @vitest-environment happy-dom
import { act, useState } from 'react';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { Services } from '../base/services/registry';
import { testServices } from '../utils/testing/testServices';
import { useTestRoot } from '../utils/testing/testRoot';
import { useCatalog, useHydratedCatalog, useLessonRoute, type CatalogView, type LessonRouteResult } from './catalogHooks';
import { CATALOG, createCatalogService } from './catalogService';
import { createLessonReader, CATALOG_SQL } from './lessonReader';
import { CUSTOM_LESSONS } from './lessonRoute';
import type { NameLessonProfile } from './specialLessons';
import { buildFixtureCourse, fixtureClient, type FixtureCourse, type FixtureClient } from './testing/fixtureCourse';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

let client: FixtureClient;
let services: Services;
beforeEach(() => {
  client = fixtureClient(course);
  const registry = testServices();
  registry.provide(CATALOG, createCatalogService({ reader: createLessonReader(client.query), summary: course.summary, languageCode: 'en' }));
  registry.provide(CUSTOM_LESSONS, null);
  services = registry;
});
const view = useTestRoot(() => services);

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
  it('show the summary at once, and the hydrating hook reads the catalog', async () => {
    const plain = renderHook(useCatalog);
    expect(plain[0]!.lessons.map((lesson) => lesson.id)).toEqual(['1.0', '1.3', '2.7']);
    expect(client.statements()).toEqual([]);
    view.remount();

    const views: CatalogView[] = renderHook(useHydratedCatalog);
    await settle(() => views.at(-1)!.isCatalogHydrated);
    expect(views.at(-1)!.lessons[0]!.vocabulary.length).toBeGreaterThan(0);
    expect(client.statements().filter((request) => request.sql === CATALOG_SQL)).toHaveLength(1);
  });

  it('resolve a route: loading until the lesson is known, nothing for a missing one', async () => {
    const learner = { userId: null, profile: null };
    const found: LessonRouteResult[] = renderHook(() => useLessonRoute('1.3', learner));
    expect(found[0]).toEqual({ lesson: null, loading: true });
    await settle(() => !found.at(-1)!.loading);
    expect(found.at(-1)!.lesson?.id).toBe('1.3');

    const missing: LessonRouteResult[] = renderHook(() => useLessonRoute('1.99', learner));
    await settle(() => !missing.at(-1)!.loading);
    expect(missing.at(-1)).toEqual({ lesson: null, loading: false });
  });

  it('keep showing a lesson while a changed profile resolves it again', async () => {
    let setProfile: (profile: NameLessonProfile) => void = () => undefined;
    const seen: LessonRouteResult[] = [];
    function Probe() {
      const [profile, set] = useState<NameLessonProfile>({ firstName: 'Mali', thaiName: 'มะลิ' });
      setProfile = set;
      seen.push(useLessonRoute('my-name', { userId: 'mali', profile }));
      return null;
    }
    view.render(<Probe />);
    await settle(() => !seen.at(-1)!.loading);
    expect(seen.at(-1)!.lesson?.vocabulary[0]?.phonetic).toBe('Mali');
    const before = seen.length;
    act(() => setProfile({ firstName: 'Malee', thaiName: 'มะลิ' }));
    await settle(() => seen.at(-1)!.lesson?.vocabulary[0]?.phonetic === 'Malee');
    // Never without a lesson in between.
    expect(seen.slice(before).every((result) => result.lesson !== null)).toBe(true);
    // The route hydrates the catalog too: its reading ends within the test.
    await settle(() => services.get(CATALOG).getState().catalogHydrated);
  });
});
