// The global search: the service, its sources and the box in the top bar.
export { GLOBAL_SEARCH, type GlobalSearch } from './globalSearch';
export { createSearchService } from './searchService';
export { GlobalSearchBox } from './GlobalSearchBox';
export type { SettingActions, SettingId } from './sources/settingsSource';
