import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import type { CloudServices, DocumentStore } from '../../cloud';
import { useLocalWindows } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef } from '../../learner';
import { createWorksheetProgressService, MISSING_LEARNER_LOG } from './worksheetProgress';

const openWindows = useLocalWindows('worksheet-progress');
const MATCHED = { type: 'MATCHING', results: [true, false, true] };
const CHOSEN = { type: 'MULTIPLE_CHOICE', results: [true] };
const FILLED = { type: 'FILL_IN_THE_BLANK', results: [false, false] };

const progressOf = (services: CloudServices) => createWorksheetProgressService(async () => services.store);
const stored = async (store: DocumentStore, uid: string) => (await store.getDoc(learnerRef(uid))).data()?.worksheetProgress;

async function learnerIn(services: CloudServices, fields: Record<string, unknown> = {}): Promise<string> {
  await createLearnerDocument(services.store, 'ana', { uid: 'ana', firstName: 'Ana', ...fields });
  return 'ana';
}

describe('worksheet progress in the learner document', () => {
  it('saves, reads and clears one submission at a time under a lesson id with a dot', async () => {
    const [services] = await openWindows(1);
    const uid = await learnerIn(services!, { worksheetProgress: { '2.1': { '0': CHOSEN } } });
    const progress = progressOf(services!);
    await progress.saveWorksheetProgress(uid, '1.3', 3, MATCHED);
    await progress.saveWorksheetProgress(uid, '1.3', 4, CHOSEN);
    expect(await progress.getWorksheetProgress(uid, '1.3')).toEqual({ '3': MATCHED, '4': CHOSEN });
    expect(await stored(services!.store, uid)).toEqual({ '1.3': { '3': MATCHED, '4': CHOSEN }, '2.1': { '0': CHOSEN } });

    await progress.clearWorksheetProgress(uid, '1.3', 3);
    await progress.clearWorksheetProgress(uid, '1.3', 4);
    // The lesson's map stays, empty: the worksheet then counts no submissions.
    expect(await stored(services!.store, uid)).toEqual({ '1.3': {}, '2.1': { '0': CHOSEN } });
    expect(await progress.getWorksheetProgress(uid, '1.3')).toEqual({});
  });

  it('reads nothing without a learner or a lesson, and an empty map for an unknown learner', async () => {
    const [services] = await openWindows(1);
    const progress = progressOf(services!);
    expect(await progress.getWorksheetProgress(null, '1.3')).toEqual({});
    expect(await progress.getWorksheetProgress('ana', '')).toEqual({});
    expect(await progress.getWorksheetProgress('nobody', '1.3')).toEqual({});
  });

  it('writes nothing for a learner without a document: a save says so, a clear is silent', async () => {
    const [services] = await openWindows(1);
    const progress = progressOf(services!);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await progress.saveWorksheetProgress('nobody', '1.3', 2, MATCHED);
    await progress.clearWorksheetProgress('nobody', '1.3', 2);
    await progress.saveWorksheetProgress(null, '1.3', 2, MATCHED);
    expect(warn.mock.calls).toEqual([[MISSING_LEARNER_LOG]]);
    warn.mockRestore();
    expect((await services!.store.getDoc(learnerRef('nobody'))).exists()).toBe(false);
  });

  it('keeps both when two windows save different exercises of the same lesson', async () => {
    const [first, second] = await openWindows(2);
    const uid = await learnerIn(first!);
    await Promise.all([
      progressOf(first!).saveWorksheetProgress(uid, '1.3', 2, MATCHED),
      progressOf(second!).saveWorksheetProgress(uid, '1.3', 5, FILLED),
      progressOf(first!).saveWorksheetProgress(uid, '1.3', 3, CHOSEN),
    ]);
    expect(await progressOf(second!).getWorksheetProgress(uid, '1.3')).toEqual({ '2': MATCHED, '3': CHOSEN, '5': FILLED });
  });

  it('keeps both when a save made offline reaches the store after another window saved meanwhile', async () => {
    const [offline, online] = await openWindows(2);
    const uid = await learnerIn(offline!);
    await progressOf(offline!).getWorksheetProgress(uid, '1.3');
    await offline!.store.disableNetwork();
    try {
      // Offline the save completes at once on the cached document, without waiting for the network.
      await progressOf(offline!).saveWorksheetProgress(uid, '1.3', 4, CHOSEN);
      expect(await progressOf(offline!).getWorksheetProgress(uid, '1.3')).toEqual({ '4': CHOSEN });
      await progressOf(online!).saveWorksheetProgress(uid, '1.3', 5, FILLED);
    } finally {
      await offline!.store.enableNetwork();
    }
    await vi.waitFor(async () => expect(await stored(online!.store, uid)).toEqual({ '1.3': { '4': CHOSEN, '5': FILLED } }));
  });
});
