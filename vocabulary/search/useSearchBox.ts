// The state both presentations of the search share: the query in the search service, the hit the
// keyboard points at, the groups opened in full and the hit being previewed.
import { useEffect, useMemo, useState, type KeyboardEvent } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { GLOBAL_SEARCH, searchResults } from './globalSearch';
import type { SearchGroup, SearchHit } from './searchHits';
import { highlightTerms } from './searchQuery';
import { visibleHits } from './visibleHits';

export interface SearchBox {
  raw: string;
  results: ReturnType<typeof searchResults>;
  terms: string[];
  hits: SearchHit[];
  active: SearchHit | null;
  expanded: ReadonlySet<SearchGroup>;
  preview: SearchHit | null;
  setQuery(raw: string): void;
  activate(): void;
  clear(): void;
  point(hit: SearchHit): void;
  expand(group: SearchGroup): void;
  /** A setting opens at once (and `onSettingOpened` runs); any other hit opens its preview. */
  select(hit: SearchHit): void;
  closePreview(): void;
  /** Arrows move through the hits and Enter selects; true when the key was handled. */
  onKeyDown(event: KeyboardEvent): boolean;
}

export function useSearchBox(onSettingOpened: () => void): SearchBox {
  const search = useService(GLOBAL_SEARCH);
  const state = useStore(search);
  const results = useMemo(() => searchResults(state), [state]);
  const [expanded, setExpanded] = useState<ReadonlySet<SearchGroup>>(new Set());
  const [activeIndex, setActiveIndex] = useState(0);
  const [preview, setPreview] = useState<SearchHit | null>(null);
  const hits = useMemo(() => (results ? visibleHits(results.grouped, expanded) : []), [results, expanded]);
  const terms = useMemo(() => highlightTerms(state.raw), [state.raw]);

  // A new query starts from the top hit, with every group at its limit.
  const text = state.query?.text;
  useEffect(() => {
    setActiveIndex(0);
    setExpanded(new Set());
  }, [text]);

  const select = (hit: SearchHit) => {
    if (hit.target.type === 'setting') {
      search.clear();
      onSettingOpened();
      search.openSetting(hit.target.settingId);
    } else {
      setPreview(hit);
    }
  };

  return {
    raw: state.raw,
    results,
    terms,
    hits,
    active: hits[Math.min(activeIndex, hits.length - 1)] ?? null,
    expanded,
    preview,
    setQuery: search.setQuery,
    activate: search.activate,
    clear: search.clear,
    point: (hit) => setActiveIndex(Math.max(0, hits.indexOf(hit))),
    expand: (group) => setExpanded((groups) => new Set(groups).add(group)),
    select,
    closePreview: () => setPreview(null),
    onKeyDown(event) {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        if (hits.length === 0) return false;
        const step = event.key === 'ArrowDown' ? 1 : -1;
        setActiveIndex((index) => Math.min(hits.length - 1, Math.max(0, Math.min(index, hits.length - 1) + step)));
        return true;
      }
      if (event.key === 'Enter') {
        const hit = hits[Math.min(activeIndex, hits.length - 1)];
        if (hit) select(hit);
        return hit !== undefined;
      }
      return false;
    },
  };
}
