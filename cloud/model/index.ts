export { COLLECTIONS, LEARNER_SUBCOLLECTIONS, type CollectionName } from './collections';
export { dayKey, weekId, previousWeekId, nextWeekId } from './calendar';
export { customLessonRef, readCustomLesson } from './customLessons';
export { isOfflineError, isOfflineLikeError } from './offlineErrors';
export { startWithoutWaiting } from './offlineWrites';
export { UNSCOPED, currentReadScope, readCounts, recordReads, resetReadCounts, withReadScope } from './readAccounting';
export { readDoc, readDocServerFirst, runQuery, runQueryServerFirst, watchDoc, watchQuery, type PolicyOptions } from './readPolicies';
export { stripUndefined } from './stripUndefined';
export { readTimestampMs } from './timestamps';
