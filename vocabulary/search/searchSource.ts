// What the global search asks of the things it searches. Sources in memory answer on every
// keystroke; the late one (the dictionary) answers in the background, and its hits are merged in.
import type { SearchHit } from './searchHits';
import type { ParsedSearchQuery } from './searchQuery';

export interface SearchSource {
  /** Loads what the source searches; called each time the search becomes active. */
  activate?(): Promise<unknown>;
  search(query: ParsedSearchQuery): SearchHit[];
}

export interface LateSearchSource {
  search(query: ParsedSearchQuery): Promise<SearchHit[]>;
}
