// What the search finds and where each find leads, and how finds from several sources become one
// list: one hit per key, best first, the first hit on top and the rest in groups.

export type SearchGroup = 'words' | 'lessons' | 'settings';

export type SearchTarget =
  | { type: 'lessonWord'; lessonId: string; thai: string }
  | { type: 'savedWord'; thai: string }
  | { type: 'dictionary'; entryId: string; locale: string }
  | { type: 'lesson'; lessonId: string }
  | { type: 'setting'; settingId: string };

export interface SearchHit {
  /** Identity across sources: a word found in a lesson and in the dictionary has one key. */
  key: string;
  group: SearchGroup;
  score: number;
  title: string;
  romanization?: string;
  meaning?: string;
  /** A line shown under the title. */
  context?: string;
  target: SearchTarget;
}

export interface GroupedHits {
  top: SearchHit | null;
  groups: { group: SearchGroup; hits: SearchHit[] }[];
}

/** Best first; equal scores put the shorter title first. */
export function sortHits(hits: readonly SearchHit[]): SearchHit[] {
  return [...hits].sort((a, b) => b.score - a.score || a.title.length - b.title.length);
}

/** One hit per key: the higher score, or the first of equal ones. */
export function bestPerKey(hits: readonly SearchHit[]): SearchHit[] {
  const kept = new Map<string, SearchHit>();
  for (const hit of hits) {
    const known = kept.get(hit.key);
    if (!known || hit.score > known.score) kept.set(hit.key, hit);
  }
  return [...kept.values()];
}

/** The local hits, then the late hits whose key no local hit has, sorted. */
export function mergeSearchHits(local: readonly SearchHit[], late: readonly SearchHit[]): SearchHit[] {
  const keys = new Set(local.map((hit) => hit.key));
  return sortHits([...local, ...late.filter((hit) => !keys.has(hit.key))]);
}

export function groupSearchHits(hits: readonly SearchHit[]): GroupedHits {
  const [top = null, ...rest] = hits;
  const groups = new Map<SearchGroup, SearchHit[]>();
  for (const hit of rest) {
    const group = groups.get(hit.group);
    if (group) group.push(hit);
    else groups.set(hit.group, [hit]);
  }
  return { top, groups: [...groups].map(([group, grouped]) => ({ group, hits: grouped })) };
}
