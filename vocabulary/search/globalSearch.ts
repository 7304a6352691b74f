// The search as the learner types: sources in memory answer at once; the late source is asked
// once the query has stood still for a moment, and only its answer for the current query counts.
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { bestPerKey, groupSearchHits, mergeSearchHits, sortHits, type GroupedHits, type SearchHit } from './searchHits';
import { parseSearchQuery, type ParsedSearchQuery } from './searchQuery';
import type { LateSearchSource, SearchSource } from './searchSource';
import type { SettingActions, SettingId } from './sources/settingsSource';

export const LATE_DELAY_MS = 120;

export interface LateAnswer {
  /** The query text it answers. */
  text: string;
  hits: SearchHit[];
  failed: boolean;
}

export interface GlobalSearchState {
  raw: string;
  query: ParsedSearchQuery | null;
  local: SearchHit[];
  late: LateAnswer | null;
}

export interface SearchResults {
  grouped: GroupedHits;
  /** The late source has not answered the current query yet. */
  pending: boolean;
  /** The late source failed on the current query. */
  lateFailed: boolean;
}

/** Learner-scoped: what one learner typed is gone when they leave. */
export interface GlobalSearch extends Store<GlobalSearchState>, LearnerScoped {
  /** Loads what the sources search; the results follow when it arrives. */
  activate(): void;
  setQuery(raw: string): void;
  clear(): void;
  /** Runs a setting hit's action; false when the setting has none. */
  openSetting(id: string): boolean;
}

export const GLOBAL_SEARCH = serviceKey<GlobalSearch>('globalSearch');

export interface GlobalSearchOptions {
  sources: readonly SearchSource[];
  late: LateSearchSource;
  settings: SettingActions;
  log?: Pick<Console, 'warn'>;
}

/** Every source's hits, one per key, best first. */
export function searchLocalSources(query: ParsedSearchQuery, sources: readonly SearchSource[]): SearchHit[] {
  return sortHits(bestPerKey(sources.flatMap((source) => source.search(query))));
}

export function searchResults({ query, local, late }: GlobalSearchState): SearchResults | null {
  if (!query) return null;
  const answered = late?.text === query.text ? late : null;
  return {
    grouped: groupSearchHits(mergeSearchHits(local, answered?.hits ?? [])),
    pending: !answered,
    lateFailed: answered?.failed ?? false,
  };
}

export function createGlobalSearch({ sources, late, settings, log = console }: GlobalSearchOptions): GlobalSearch {
  const store = createStore<GlobalSearchState>({ raw: '', query: null, local: [], late: null });
  let timer: ReturnType<typeof setTimeout> | undefined;
  let generation = 0;

  const localHits = (query: ParsedSearchQuery | null) => (query ? searchLocalSources(query, sources) : []);

  function askLate(query: ParsedSearchQuery | null) {
    clearTimeout(timer);
    const current = ++generation;
    if (!query) return;
    timer = setTimeout(() => {
      const answer = (hits: SearchHit[], failed: boolean) => {
        if (current === generation) store.update({ late: { text: query.text, hits, failed } });
      };
      late.search(query).then(
        (hits) => answer(hits, false),
        (error: unknown) => {
          log.warn('[Search] Dictionary search failed:', error);
          answer([], true);
        },
      );
    }, LATE_DELAY_MS);
  }

  const search: GlobalSearch = {
    getState: store.getState,
    subscribe: store.subscribe,

    activate() {
      for (const source of sources) {
        source.activate?.().then(
          () => store.update({ local: localHits(store.getState().query) }),
          (error: unknown) => log.warn('[Search] A search source could not load:', error),
        );
      }
    },

    setQuery(raw) {
      const query = parseSearchQuery(raw);
      const textChanged = query?.text !== store.getState().query?.text;
      store.update({ raw, query, local: localHits(query) });
      if (textChanged) askLate(query);
    },

    clear() {
      askLate(null);
      store.update({ raw: '', query: null, local: [], late: null });
    },

    startLearner() {},

    stopLearner() {
      search.clear();
    },

    openSetting(id) {
      const action = settings[id as SettingId];
      action?.();
      return action !== undefined;
    },
  };
  return search;
}
