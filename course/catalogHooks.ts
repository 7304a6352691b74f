// How screens attach to the catalog service: a plain hook, a hydrating one, and the lesson route.
import { useEffect, useState } from 'react';
import { useStrings } from '../base/i18n/strings';
import { useService } from '../base/services/ServicesProvider';
import { useStore } from '../base/services/useStore';
import type { CatalogUnit } from './catalogUnits';
import { CATALOG, type CatalogService, type CatalogState } from './catalogService';
import type { Lesson } from './lesson';
import { CUSTOM_LESSONS, readyCourseLesson, resolveLessonRoute } from './lessonRoute';
import type { NameLessonProfile } from './specialLessons';

/** What screens read from the catalog. */
export interface CatalogView {
  units: readonly CatalogUnit[];
  lessons: readonly Lesson[];
  isCatalogHydrated: boolean;
  error: string | null;
  retry: () => void;
  languageCode: string;
  getLesson: (id: string) => Lesson | undefined;
  getUnitLessons: (unit: number) => readonly Lesson[];
  isUnitLoaded: (unit: number) => boolean;
  loadCatalogOnDemand: () => Promise<readonly CatalogUnit[]>;
  loadLessonOnDemand: (id: string) => Promise<Lesson | null>;
  loadUnitOnDemand: (unit: number) => Promise<void>;
  loadingUnits: ReadonlySet<number>;
}

const views = new WeakMap<CatalogState, CatalogView>();

/** One view per state, so React sees a stable value until the state changes. */
function viewOf(service: CatalogService, state: CatalogState): CatalogView {
  let view = views.get(state);
  if (!view) {
    view = {
      units: state.units,
      lessons: state.units.flatMap((unit) => unit.lessons),
      isCatalogHydrated: state.catalogHydrated,
      error: state.error,
      retry: service.retry,
      languageCode: state.languageCode,
      getLesson: service.getLesson,
      getUnitLessons: service.getUnitLessons,
      isUnitLoaded: service.isUnitLoaded,
      loadCatalogOnDemand: service.loadCatalogOnDemand,
      loadLessonOnDemand: service.loadLessonOnDemand,
      loadUnitOnDemand: service.loadUnitOnDemand,
      loadingUnits: state.loadingUnits,
    };
    views.set(state, view);
  }
  return view;
}

/** The catalog as it stands (the built-in summary from the start); the home screen works from whatever state it is in. */
export function useCatalog(): CatalogView {
  const service = useService(CATALOG);
  return viewOf(service, useStore(service));
}

/** The catalog, and its hydration started as soon as a screen attaches (a failure shows in `error`). */
export function useHydratedCatalog(): CatalogView {
  const catalog = useCatalog();
  const { isCatalogHydrated, loadCatalogOnDemand } = catalog;
  useEffect(() => {
    if (!isCatalogHydrated) loadCatalogOnDemand().catch(() => undefined);
  }, [isCatalogHydrated, loadCatalogOnDemand]);
  return catalog;
}

export interface LessonRouteResult {
  lesson: Lesson | null;
  loading: boolean;
}

/** The lesson a route names; `loading` until it is known for this locale and identifier. */
export function useLessonRoute(id: string, learner: { userId: string | null; profile: NameLessonProfile | null }): LessonRouteResult {
  const catalog = useHydratedCatalog();
  const customLessons = useService(CUSTOM_LESSONS);
  const { translate } = useStrings();
  const ready = readyCourseLesson(id, catalog);
  const key = JSON.stringify([catalog.languageCode, id, learner.userId, learner.profile]);
  const [resolved, setResolved] = useState<{ key: string; id: string; languageCode: string; lesson: Lesson | null } | null>(null);
  const waiting = ready === undefined;

  // The key names the locale, the identifier and the learner: the answer depends on nothing else.
  useEffect(() => {
    if (!waiting) return;
    let cancelled = false;
    const context = { catalog, languageCode: catalog.languageCode, translate, customLessons, ...learner };
    resolveLessonRoute(id, context).then((lesson) => {
      if (!cancelled) setResolved({ key, id, languageCode: context.languageCode, lesson });
    });
    return () => {
      cancelled = true;
    };
  }, [key, waiting, translate, customLessons]);

  if (ready) return { lesson: ready, loading: false };
  if (resolved?.key === key) return { lesson: resolved.lesson, loading: false };
  // A new learner profile re-resolves the same lesson: the screen keeps showing it meanwhile.
  const same = resolved !== null && resolved.id === id && resolved.languageCode === catalog.languageCode;
  return { lesson: same ? resolved.lesson : null, loading: true };
}
