export { COLLECTIONS, LEARNER_SUBCOLLECTIONS, type CollectionName } from './collections';
export { dayKey, weekId, previousWeekId, nextWeekId } from './calendar';
export { customLessonRef, readCustomLesson } from './customLessons';
export {
  LEARNER_MAP_FIELDS,
  createLearnerDocument,
  learnerRef,
  learnerUpdateEntries,
  mergeLearnerDocument,
  publicProfileRef,
  updateLearnerDocument,
  updateLearnerDocumentInTransaction,
} from './learnerDocument';
export { isOfflineError, isOfflineLikeError } from './offlineErrors';
export { startWithoutWaiting } from './offlineWrites';
export { PUBLIC_PROFILE_FIELDS, fullPublicProfile, projectPublicProfile } from './publicProfile';
export { UNSCOPED, currentReadScope, readCounts, recordReads, resetReadCounts, withReadScope } from './readAccounting';
export { readDoc, readDocServerFirst, runQuery, runQueryServerFirst, watchDoc, watchQuery, type PolicyOptions } from './readPolicies';
export { stripUndefined } from './stripUndefined';
export { readTimestampMs } from './timestamps';
export {
  RECENT_LIMIT,
  TOOL_PROGRESS_SCHEMA_VERSION,
  cultureTotals,
  emptySummary,
  speechTotals,
  type RecentEntry,
  type SummarizedTool,
  type Totals,
  type ToolProgressSummary,
} from './toolProgress/summary';
export { type SummaryState, type SummaryStorage } from './toolProgress/summaryCache';
export { ToolProgress, type SummaryWrite, type ToolProgressOptions } from './toolProgress/toolProgress';
