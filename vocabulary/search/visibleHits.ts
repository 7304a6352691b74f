// Which hits the results show, in the order keyboard navigation walks them: the top hit, then
// each group up to its limit unless the learner asked to see all of it.
import type { GroupedHits, SearchGroup, SearchHit } from './searchHits';

const GROUP_LIMITS: Readonly<Record<SearchGroup, number>> = { words: 5, lessons: 3, settings: 3 };

export interface VisibleGroup {
  group: SearchGroup;
  hits: SearchHit[];
  /** How many the group has in all, shown or not. */
  total: number;
}

export function visibleGroups(grouped: GroupedHits, expanded: ReadonlySet<SearchGroup>): VisibleGroup[] {
  return grouped.groups.map(({ group, hits }) => ({
    group,
    hits: expanded.has(group) ? hits : hits.slice(0, GROUP_LIMITS[group]),
    total: hits.length,
  }));
}

export function visibleHits(grouped: GroupedHits, expanded: ReadonlySet<SearchGroup>): SearchHit[] {
  return [...(grouped.top ? [grouped.top] : []), ...visibleGroups(grouped, expanded).flatMap((group) => group.hits)];
}
