// The course of the current locale in memory: the six units with lessons that start as summaries
// and become full lessons as they are read. Loads are shared while pending, and a locale change
// throws every older answer away.
import { serviceKey } from '../base/services/registry';
import { createStore, type Store } from '../base/services/store';
import { groupIntoUnits, summaryUnits, type CatalogSummaryRecord, type CatalogUnit } from './catalogUnits';
import type { Lesson, WorksheetPhonetic } from './lesson';
import type { LessonReader } from './lessonReader';
import { normalizeLesson } from './normalizeLesson';

export interface CatalogState {
  languageCode: string;
  units: readonly CatalogUnit[];
  catalogHydrated: boolean;
  /** The last load failure of this locale, until `retry`. */
  error: string | null;
  loadingUnits: ReadonlySet<number>;
}

export interface CatalogService extends Store<CatalogState> {
  /** Starts over from the locale's summary; answers for the previous locale are dropped. */
  setLanguage(code: string): void;
  /** All lessons of all units in course order. */
  lessons(): Lesson[];
  /** The full lesson if it has been loaded for the current locale. */
  getLesson(id: string): Lesson | undefined;
  getUnitLessons(unit: number): readonly Lesson[];
  /** True when the unit has lessons and every one of them is full. */
  isUnitLoaded(unit: number): boolean;
  loadCatalogOnDemand(): Promise<readonly CatalogUnit[]>;
  /** The full lesson, or null when the course has no such lesson (or the locale changed meanwhile). */
  loadLessonOnDemand(id: string): Promise<Lesson | null>;
  /** Loads every lesson of the unit; a failure is recorded in `error`, not raised. */
  loadUnitOnDemand(unit: number): Promise<void>;
  /**
   * The worksheet phonetics of the lesson in the reference edition (zh-TW), for lessons of
   * another edition that lack their own; null when it has none.
   */
  readReferencePhonetics(id: string): Promise<Record<string, WorksheetPhonetic> | null>;
  /** Clears the error; the next request reads again. */
  retry(): void;
  dispose(): void;
}

export const CATALOG = serviceKey<CatalogService>('catalog');

export interface CatalogServiceOptions {
  reader: LessonReader;
  summary: readonly CatalogSummaryRecord[];
  languageCode: string;
}

/** The edition whose worksheet phonetics are the reference copy. */
const PHONETICS_REFERENCE_LOCALE = 'zh-TW';

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function createCatalogService({ reader, summary, languageCode }: CatalogServiceOptions): CatalogService {
  const summaries = new Map<string, CatalogUnit[]>();
  const summaryFor = (locale: string) => {
    let units = summaries.get(locale);
    if (!units) summaries.set(locale, (units = summaryUnits(summary, locale)));
    return units;
  };

  let generation = 0;
  let loaded = new Map<string, Lesson>();
  let inFlight = new Map<string, Promise<unknown>>();
  const store = createStore<CatalogState>({
    languageCode,
    units: summaryFor(languageCode),
    catalogHydrated: false,
    error: null,
    loadingUnits: new Set(),
  });
  const { update } = store;
  const state = store.getState;

  /** Runs a load once per key; the entry goes when it settles, unless the locale changed meanwhile. */
  function shared<T>(key: string, start: (current: number) => Promise<T>): Promise<T> {
    const pending = inFlight.get(key);
    if (pending) return pending as Promise<T>;
    const current = generation;
    const load = start(current).finally(() => {
      if (current === generation) inFlight.delete(key);
    });
    inFlight.set(key, load);
    return load;
  }

  function recordFailure(current: number, error: unknown) {
    if (current === generation) update({ error: messageOf(error) });
  }

  /** Keeps full lessons and puts them in place of their summary or catalog versions. */
  function keep(lessons: Lesson[]) {
    for (const lesson of lessons) loaded.set(lesson.id, lesson);
    update({
      units: state().units.map((unit) => ({ ...unit, lessons: unit.lessons.map((lesson) => loaded.get(lesson.id) ?? lesson) })),
    });
  }

  const service: CatalogService = {
    getState: store.getState,
    subscribe: store.subscribe,

    setLanguage(code) {
      if (code === state().languageCode) return;
      generation += 1;
      loaded = new Map();
      inFlight = new Map();
      update({ languageCode: code, units: summaryFor(code), catalogHydrated: false, error: null, loadingUnits: new Set() });
    },

    lessons: () => state().units.flatMap((unit) => unit.lessons),

    getLesson: (id) => loaded.get(id),

    getUnitLessons: (unit) => state().units.find((candidate) => candidate.id === unit)?.lessons ?? [],

    isUnitLoaded(unit) {
      const lessons = service.getUnitLessons(unit);
      return lessons.length > 0 && lessons.every((lesson) => loaded.get(lesson.id) === lesson);
    },

    loadCatalogOnDemand() {
      if (state().catalogHydrated) return Promise.resolve(state().units);
      const locale = state().languageCode;
      return shared(`catalog:${locale}`, async (current) => {
        let units: CatalogUnit[];
        try {
          const documents = await reader.readCatalog(locale);
          if (current !== generation) return [];
          const lessons = documents.map((document) => normalizeLesson(document, locale));
          units = groupIntoUnits(lessons.map((lesson) => loaded.get(lesson.id) ?? lesson));
        } catch (error) {
          recordFailure(current, error);
          throw error;
        }
        update({ units, catalogHydrated: true });
        return units;
      });
    },

    loadLessonOnDemand(id) {
      const known = loaded.get(id);
      if (known) return Promise.resolve(known);
      const locale = state().languageCode;
      return shared(`lesson:${locale}:${id}`, async (current) => {
        let lesson: Lesson;
        try {
          const [document] = await Promise.all([reader.readLesson(locale, id), service.loadCatalogOnDemand()]);
          if (!document || current !== generation) return null;
          lesson = normalizeLesson(document, locale);
        } catch (error) {
          recordFailure(current, error);
          throw error;
        }
        keep([lesson]);
        return lesson;
      });
    },

    loadUnitOnDemand(unit) {
      const locale = state().languageCode;
      const key = `unit:${locale}:${unit}`;
      if (inFlight.has(key)) return inFlight.get(key) as Promise<void>;
      update({ loadingUnits: new Set(state().loadingUnits).add(unit) });
      return shared(key, async (current) => {
        try {
          const documents = await reader.readUnit(locale, unit);
          if (current !== generation) return;
          keep(documents.map((document) => normalizeLesson(document, locale)));
        } catch (error) {
          recordFailure(current, error);
        } finally {
          if (current === generation) {
            const loadingUnits = new Set(state().loadingUnits);
            loadingUnits.delete(unit);
            update({ loadingUnits });
          }
        }
      });
    },

    async readReferencePhonetics(id) {
      const document = await reader.readLesson(PHONETICS_REFERENCE_LOCALE, id);
      return document ? (normalizeLesson(document, PHONETICS_REFERENCE_LOCALE).worksheetPhonetics ?? null) : null;
    },

    retry() {
      if (state().error !== null) update({ error: null });
    },

    dispose() {
      generation += 1;
      inFlight = new Map();
    },
  };
  return service;
}
