import 'fake-indexeddb/auto';
import { beforeEach, describe, expect, it } from 'vitest';
import type { CloudServices } from '../../contract';
import { collection, doc } from '../../refs';
import type { DocumentData } from '../../snapshots';
import { useFreshLocalServices } from '../../testing/localServices';
import { cultureTotals, speechTotals } from './summary';
import { summaryStorageKey, type SummaryStorage } from './summaryCache';
import { ToolProgress } from './toolProgress';

const localServices = useFreshLocalServices('tool-progress');
let services: CloudServices;
let storage: SummaryStorage & { items: Map<string, string> };
let online: boolean;

function memoryStorage() {
  const items = new Map<string, string>();
  return { items, getItem: (key: string) => items.get(key) ?? null, setItem: (key: string, value: string) => void items.set(key, value) };
}

function progress(): ToolProgress {
  return new ToolProgress({ store: services.store, storage, isOnline: () => online, now: () => 1000 });
}

beforeEach(async () => {
  services = await localServices();
  storage = memoryStorage();
  online = true;
});

const session = (id: string) => doc('speech_sessions', id);
const setSession = (record: DocumentData) => () => record;

describe('tool progress writes', () => {
  it('write the record and move the summary by the change', async () => {
    const tools = progress();
    const write = (id: string, record: DocumentData) =>
      tools.write({ uid: 'u1', tool: 'speech', recordRef: session(id), update: setSession(record), totalsOf: speechTotals, entry: { id, at: Number(id.slice(1)) } });
    await write('s1', { uid: 'u1', videoDurationSeconds: 10, feedback: { overallScore: 8 } });
    await write('s2', { uid: 'u1', videoDurationSeconds: 5 });
    const summary = await write('s1', { uid: 'u1', videoDurationSeconds: 4, feedback: { overallScore: 6 } });
    // The first write backfills an empty summary (revision 1); each write adds one.
    expect(summary).toMatchObject({ revision: 4, totals: { attempts: 2, timeMs: 9000, scoreTotal: 6, scoredAttempts: 1 } });
    expect(summary.recent.map((entry) => entry.id)).toEqual(['s2', 's1']);
    expect((await services.store.getDoc(session('s1'))).get('videoDurationSeconds')).toBe(4);
    expect((await services.store.getDoc(tools.summaryRef('u1', 'speech'))).data()).toMatchObject({ revision: 4 });
    expect(JSON.parse(storage.items.get(summaryStorageKey('u1', 'speech'))!)).toMatchObject({ revision: 4 });
  });

  it('leave the record unwritten when the update returns it unchanged', async () => {
    const tools = progress();
    await services.store.setDoc(session('s1'), { uid: 'u1', videoDurationSeconds: 10 });
    const before = await services.store.getDoc(session('s1'));
    let writes = 0;
    const stop = services.store.onDocSnapshot(session('s1'), { next: () => writes++ });
    await expect.poll(() => writes).toBe(1);
    await tools.write({ uid: 'u1', tool: 'speech', recordRef: session('s1'), update: (record) => record!, totalsOf: speechTotals });
    await new Promise((resolve) => setTimeout(resolve, 30));
    stop();
    expect(writes).toBe(1);
    expect((await services.store.getDoc(session('s1'))).data()).toEqual(before.data());
  });

  it('rebuild a missing culture summary from every interaction log first', async () => {
    const logs = collection('interaction_logs');
    await services.store.setDoc(doc(logs, 'l1'), { user_id: 'u1', watch_time_ms: 3000, flashcards_saved_count: 2 });
    await services.store.setDoc(doc(logs, 'l2'), { user_id: 'u1', watch_time_ms: 0 });
    await services.store.setDoc(doc(logs, 'x'), { user_id: 'u2', watch_time_ms: 99999 });
    const tools = progress();
    const summary = await tools.write({
      uid: 'u1',
      tool: 'culture',
      recordRef: doc(logs, 'l3'),
      update: () => ({ user_id: 'u1', watch_time_ms: 1000 }),
      totalsOf: cultureTotals,
    });
    expect(summary.totals).toEqual({ timeMs: 4000, attempts: 2, savedWords: 2 });
  });

  it('run one backfill per learner and tool at a time, and none for writing', async () => {
    const tools = progress();
    const first = tools.backfill('u1', 'speech');
    expect(tools.backfill('u1', 'speech')).toBe(first);
    expect(tools.backfill('u1', 'culture')).not.toBe(first);
    await first;
    await tools.backfill('u1', 'writing');
    expect((await services.store.getDoc(tools.summaryRef('u1', 'writing'))).exists()).toBe(false);
    expect((await services.store.getDoc(tools.summaryRef('u1', 'speech'))).data()).toMatchObject({ totals: {}, revision: 1 });
  });
});

describe('tool progress headers', () => {
  it('show the failed state offline without a cached summary, instead of waiting', async () => {
    online = false;
    await services.store.disableNetwork();
    const tools = progress();
    const stop = tools.watch('u1', 'speech');
    expect(tools.state('u1', 'speech').loading).toBe(true);
    await expect.poll(() => tools.state('u1', 'speech').error?.message).toBe('Tool progress is not available offline yet.');
    expect(tools.state('u1', 'speech')).toMatchObject({ loading: false, summary: null });
    stop();
  });

  it('backfill a summary the server reports missing, and notify on every change', async () => {
    await services.store.setDoc(session('s1'), { uid: 'u1', videoDurationSeconds: 2 });
    const tools = progress();
    const states: unknown[] = [];
    tools.subscribe('u1', 'speech', (state) => states.push(state.summary?.totals ?? null));
    const stop = tools.watch('u1', 'speech');
    await expect.poll(() => tools.state('u1', 'speech').summary?.totals).toEqual({ attempts: 1, timeMs: 2000, scoreTotal: 0, scoredAttempts: 0 });
    await services.store.updateDoc(tools.summaryRef('u1', 'speech'), { 'totals.attempts': 5 });
    await expect.poll(() => tools.state('u1', 'speech').summary?.totals.attempts).toBe(5);
    stop();
    expect(states.length).toBeGreaterThanOrEqual(3);
  });

  it('start from the stored summary of an earlier run, ignoring one of another version', async () => {
    const tools = progress();
    await tools.write({ uid: 'u1', tool: 'speech', recordRef: session('s1'), update: () => ({ uid: 'u1', videoDurationSeconds: 1 }), totalsOf: speechTotals });
    expect(progress().state('u1', 'speech').summary?.totals.timeMs).toBe(1000);
    storage.items.set(summaryStorageKey('u1', 'culture'), JSON.stringify({ schemaVersion: 2, revision: 1, totals: {}, recent: [], updatedAt: 1 }));
    expect(progress().state('u1', 'culture').summary).toBeNull();
  });
});
