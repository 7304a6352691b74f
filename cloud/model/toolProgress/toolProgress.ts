import type { DocumentStore, Unsubscribe } from '../../contract';
import { query, where } from '../../query';
import { collection, doc, type DocumentRef } from '../../refs';
import type { DocumentData } from '../../snapshots';
import { COLLECTIONS, LEARNER_SUBCOLLECTIONS } from '../collections';
import { recordReads } from '../readAccounting';
import { readDocServerFirst, watchDoc } from '../readPolicies';
import { stripUndefined } from '../stripUndefined';
import {
  applyRecordChange,
  cultureTotals,
  emptySummary,
  parseSummary,
  speechTotals,
  summaryOfRecords,
  type RecentEntry,
  type SummarizedTool,
  type Totals,
  type ToolProgressSummary,
} from './summary';
import { SummaryCache, type SummaryState, type SummaryStorage } from './summaryCache';

/** Where each backfilled tool's records live and what one record adds. */
const BACKFILL_SOURCES = {
  speech: { collection: COLLECTIONS.SPEECH_SESSIONS, ownerField: 'uid', totals: speechTotals },
  culture: { collection: COLLECTIONS.INTERACTION_LOGS, ownerField: 'user_id', totals: cultureTotals },
} as const;

export interface ToolProgressOptions {
  readonly store: DocumentStore;
  /** Local storage for the cached summaries; none keeps them in memory only. */
  readonly storage?: SummaryStorage | null;
  readonly isOnline?: () => boolean;
  readonly now?: () => number;
}

export interface SummaryWrite {
  readonly uid: string;
  readonly tool: SummarizedTool;
  /** The record this write creates or changes (a session, a log, an attempt). */
  readonly recordRef: DocumentRef;
  /** The new record from the stored one (null when there is none). Return the same object to leave it unwritten. */
  readonly update: (record: DocumentData | null) => DocumentData;
  readonly totalsOf: (record: DocumentData) => Totals;
  readonly entry?: RecentEntry;
}

/** Writes with per-tool summaries, their backfill, and the live, locally cached summaries tool headers show. */
export class ToolProgress {
  private readonly cache: SummaryCache;
  private readonly backfills = new Map<string, Promise<void>>();
  private readonly store: DocumentStore;
  private readonly isOnline: () => boolean;
  private readonly now: () => number;

  constructor(options: ToolProgressOptions) {
    this.store = options.store;
    this.cache = new SummaryCache(options.storage === undefined ? (globalThis.localStorage ?? null) : options.storage);
    this.isOnline = options.isOnline ?? (() => globalThis.navigator?.onLine ?? true);
    this.now = options.now ?? Date.now;
  }

  summaryRef(uid: string, tool: SummarizedTool): DocumentRef {
    return doc(COLLECTIONS.USERS, uid, LEARNER_SUBCOLLECTIONS.TOOL_PROGRESS, tool);
  }

  /** Writes a record and its summary in one transaction; resolves the new summary. */
  async write(change: SummaryWrite): Promise<ToolProgressSummary> {
    const { uid, tool, recordRef, update, totalsOf, entry } = change;
    if (tool !== 'writing') await this.backfill(uid, tool);
    const summaryRef = this.summaryRef(uid, tool);
    const summary = await this.store.runTransaction(async (transaction) => {
      const stored = await transaction.get(recordRef);
      const storedSummary = await transaction.get(summaryRef);
      const before = stored.exists() ? stored.data()! : null;
      const returned = update(before);
      const after = returned === before ? returned : stripUndefined(returned);
      const next = applyRecordChange(
        parseSummary(storedSummary.data()) ?? emptySummary(),
        before ? totalsOf(before) : null,
        totalsOf(after),
        entry,
        this.now(),
      );
      if (returned !== before) transaction.set(recordRef, after);
      transaction.set(summaryRef, { ...next });
      return next;
    });
    if (tool !== 'writing') this.cache.update(uid, tool, { summary, error: null, loading: false });
    return summary;
  }

  /**
   * Builds a missing summary from all of the learner's records, read from the server. One runs
   * per learner and tool at a time; a failed one is forgotten so that it can be tried again.
   */
  backfill(uid: string, tool: SummarizedTool): Promise<void> {
    if (tool === 'writing') return Promise.resolve();
    const key = `${uid}:${tool}`;
    const running = this.backfills.get(key);
    if (running) return running;
    const work = this.runBackfill(uid, tool).finally(() => this.backfills.delete(key));
    this.backfills.set(key, work);
    return work;
  }

  state(uid: string, tool: SummarizedTool): SummaryState {
    return this.cache.get(uid, tool);
  }

  subscribe(uid: string, tool: SummarizedTool, listener: (state: SummaryState) => void): Unsubscribe {
    return this.cache.subscribe(uid, tool, listener);
  }

  /**
   * Follows the stored summary into the cache. A summary the server reports missing is
   * backfilled; one missing from the cache while offline is a failure rather than a wait.
   */
  watch(uid: string, tool: SummarizedTool): Unsubscribe {
    if (!this.state(uid, tool).summary) this.cache.update(uid, tool, { loading: true, error: null });
    const fail = (error: unknown) => this.cache.update(uid, tool, { loading: false, error: error instanceof Error ? error : new Error(String(error)) });
    return watchDoc(
      this.store,
      this.summaryRef(uid, tool),
      {
        next: (snapshot) => {
          if (snapshot.exists()) {
            const summary = parseSummary(snapshot.data());
            if (summary) this.cache.update(uid, tool, { summary, loading: false, error: null });
          } else if (snapshot.metadata.fromCache) {
            if (!this.isOnline()) fail(new Error('Tool progress is not available offline yet.'));
          } else if (tool === 'writing') {
            this.cache.update(uid, tool, { loading: false });
          } else {
            this.backfill(uid, tool).catch(fail);
          }
        },
        error: fail,
      },
      { includeMetadataChanges: true },
    );
  }

  private async runBackfill(uid: string, tool: Exclude<SummarizedTool, 'writing'>): Promise<void> {
    const summaryRef = this.summaryRef(uid, tool);
    if ((await readDocServerFirst(this.store, summaryRef)).exists()) return;
    const source = BACKFILL_SOURCES[tool];
    const records = await this.store.getDocs(query(collection(source.collection), where(source.ownerField, '==', uid)), { source: 'server' });
    recordReads(records.size);
    const summary = summaryOfRecords(
      records.docs.map((record) => record.data()!),
      source.totals,
      this.now(),
    );
    await this.store.runTransaction(async (transaction) => {
      if (!(await transaction.get(summaryRef)).exists()) transaction.set(summaryRef, { ...summary });
    });
  }
}
