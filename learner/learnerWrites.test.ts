import 'fake-indexeddb/auto';
import { beforeEach, describe, expect, it } from 'vitest';
import { useLocalServices } from '../cloud/testing/localServices';
import { FieldPath, increment } from '../cloud';
import {
  createLearnerDocument,
  learnerRef,
  learnerUpdateEntries,
  mergeLearnerDocument,
  publicProfileRef,
  updateLearnerDocument,
  updateLearnerDocumentInTransaction,
} from './learnerWrites';

const services = useLocalServices('learner-document');

beforeEach(async () => {
  await createLearnerDocument(services().store, 'u1', {
    uid: 'u1',
    firstName: 'Ann',
    roomId: 'r1',
    weeklyPoints: { '2025-01': 10, '2025-02': 20 },
    testScores: { '1.1': 50 },
    reviewSchedule: { 'น้ำ': { lessonId: '1.1', streak: 2, dueAt: 5 } },
    email: 'ann@example.org',
  });
});

const learner = async () => (await services().store.getDoc(learnerRef('u1'))).data();
const publicProfile = async () => (await services().store.getDoc(publicProfileRef('u1'))).data();

describe('learner document writes', () => {
  it('create the learner and the full public profile together', async () => {
    expect(await publicProfile()).toMatchObject({ uid: 'u1', firstName: 'Ann', roomId: 'r1', weeklyPoints: { '2025-01': 10, '2025-02': 20 } });
    expect(await publicProfile()).not.toHaveProperty('email');
  });

  it('change one week in both documents and leave the other weeks', async () => {
    await updateLearnerDocument(services().store, 'u1', { 'weeklyPoints.2025-02': 25 });
    expect((await learner())?.weeklyPoints).toEqual({ '2025-01': 10, '2025-02': 25 });
    expect((await publicProfile())?.weeklyPoints).toEqual({ '2025-01': 10, '2025-02': 25 });
  });

  it('merge partial maps key by key, keeping dots inside keys, and leave the public profile alone for private fields', async () => {
    const before = await services().store.getDoc(publicProfileRef('u1'));
    let publicWrites = 0;
    const stop = services().store.onDocSnapshot(publicProfileRef('u1'), { next: () => publicWrites++ });
    await expect.poll(() => publicWrites).toBe(1);
    await updateLearnerDocument(services().store, 'u1', {
      testScores: { '1.3': 80, 'พ.ศ.': 1 },
      reviewSchedule: { 'ไฟ': { lessonId: '1.2', streak: 1, dueAt: 9 } },
      undefinedField: undefined,
    });
    await new Promise((resolve) => setTimeout(resolve, 50));
    stop();
    const data = await learner();
    expect(data?.testScores).toEqual({ '1.1': 50, '1.3': 80, 'พ.ศ.': 1 });
    expect(Object.keys(data?.reviewSchedule as object).sort()).toEqual(['น้ำ', 'ไฟ']);
    expect(data).not.toHaveProperty('undefinedField');
    expect(publicWrites).toBe(1);
    expect((await services().store.getDoc(publicProfileRef('u1'))).data()).toEqual(before.data());
  });

  it('mirror inside a transaction, increments included', async () => {
    await services().store.runTransaction(async (tx) => {
      const snapshot = await tx.get(learnerRef('u1'));
      updateLearnerDocumentInTransaction(tx, 'u1', {
        totalPoints: ((snapshot.get('totalPoints') as number) ?? 0) + 5,
        'weeklyPoints.2025-02': increment(5),
        roomId: ' r2 ',
      });
    });
    expect(await learner()).toMatchObject({ totalPoints: 5, roomId: ' r2 ', weeklyPoints: { '2025-02': 25 } });
    expect(await publicProfile()).toMatchObject({ roomId: 'r2', weeklyPoints: { '2025-01': 10, '2025-02': 25 } });
    expect(await publicProfile()).not.toHaveProperty('totalPoints');
  });

  it('merge fields into the learner document with the same mirror', async () => {
    await mergeLearnerDocument(services().store, 'u1', { firstName: 'Anna', weeklyPoints: { '2025-03': 1 } });
    expect((await learner())?.weeklyPoints).toEqual({ '2025-01': 10, '2025-02': 20, '2025-03': 1 });
    expect(await publicProfile()).toMatchObject({ firstName: 'Anna', weeklyPoints: { '2025-01': 10, '2025-02': 20, '2025-03': 1 } });
  });

  it('take explicit field paths literally', () => {
    const path = new FieldPath('testScores');
    expect(learnerUpdateEntries([[path, { '1.1': 1 }]])).toEqual([[path, { '1.1': 1 }]]);
    expect(learnerUpdateEntries({ testScores: { '1.1': 1 } })[0][0].segments).toEqual(['testScores', '1.1']);
  });
});
