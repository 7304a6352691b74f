import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import type { CloudServices } from '../../cloud';
import { useLocalWindows } from '../../cloud/testing/localServices';
import { createPointsService } from '../../community/points';
import { createLearnerDocument, learnerRef, updateLearnerDocument } from '../../learner';
import { unitPassMark } from './testGrading';
import { createTestResultsService } from './testResults';

const openWindows = useLocalWindows('test-results');

async function setUp(fields: Record<string, unknown> = {}) {
  const [services] = (await openWindows(1)) as [CloudServices];
  await createLearnerDocument(services.store, 'ana', { uid: 'ana', firstName: 'Ana', ...fields });
  const points = createPointsService({ store: async () => services.store });
  const awards: Array<[number, string]> = [];
  const results = createTestResultsService({
    store: async () => services.store,
    addPoints: async (uid, amount, label) => {
      awards.push([amount, label]);
      await points.addPoints(uid, amount, label);
    },
  });
  const learner = async () => (await services.store.getDoc(learnerRef('ana'))).data()!;
  return { services, results, awards, learner };
}

describe('lesson test results', () => {
  it('store the first score and award it, then a capped retake its rise, beside entries another device wrote', async () => {
    const { services, results, awards, learner } = await setUp({ testScores: { '2.1': 90 } });
    expect(await results.saveLessonTestScore('ana', '1.3', 70, 'first')).toEqual({ stored: 70, points: 70 });
    // Another device stores a score meanwhile; it stays.
    await updateLearnerDocument(services.store, 'ana', { testScores: { '1.4': 55 } });
    expect(await results.saveLessonTestScore('ana', '1.3', 80, 'retake')).toEqual({ stored: 80, points: 10 });
    const stored = await learner();
    expect(stored.testScores).toEqual({ '2.1': 90, '1.3': 80, '1.4': 55 });
    expect(stored.testRetakes).toEqual({ '1.3': true });
    expect(awards).toEqual([
      [70, 'Lesson 1.3 Test'],
      [10, 'Lesson 1.3 Test (Retake)'],
    ]);
  });

  it('never lower a stored score: a worse retake only marks the retake, a regrade below it awards nothing', async () => {
    const { results, awards, learner } = await setUp({ testScores: { '1.3': 72 } });
    expect(await results.saveLessonTestScore('ana', '1.3', 40, 'retake')).toEqual({ stored: 72, points: 0 });
    expect(await results.saveLessonTestScore('ana', '1.3', 61, 'regrade')).toEqual({ stored: 72, points: 0 });
    expect(await results.saveLessonTestScore('ana', '1.3', 78, 'regrade')).toEqual({ stored: 78, points: 6 });
    expect((await learner()).testScores).toEqual({ '1.3': 78 });
    expect((await learner()).testRetakes).toEqual({ '1.3': true });
    expect(awards).toEqual([[6, 'Lesson 1.3 Test Regrade']]);
  });

  it('still store the score when the points award fails', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const [services] = (await openWindows(1)) as [CloudServices];
    await createLearnerDocument(services.store, 'ana', { uid: 'ana' });
    const results = createTestResultsService({ store: async () => services.store, addPoints: () => Promise.reject(new Error('points down')) });
    expect(await results.saveLessonTestScore('ana', '1.3', 64, 'first')).toEqual({ stored: 64, points: 64 });
    expect((await services.store.getDoc(learnerRef('ana'))).data()!.testScores).toEqual({ '1.3': 64 });
    expect(warn).toHaveBeenCalledWith('Failed to award test points:', expect.any(Error));
    warn.mockRestore();
  });
});

describe('unit test results', () => {
  const result = (score: number, isPlacementTest = false) => ({ score, datePassed: '2026-12-13', isPlacementTest, totalQuestions: 29, correctAnswers: 25 });

  it('award 185 for a first pass at 85, 5 for 90, nothing for 84, keeping unit 2’s entry', async () => {
    const { results, awards, learner } = await setUp({ unitTestScores: { '2': result(95) } });
    await results.saveUnitTestResult('ana', 1, result(85), unitPassMark(true));
    await results.saveUnitTestResult('ana', 1, result(90), unitPassMark(true));
    await results.saveUnitTestResult('ana', 1, result(84), unitPassMark(true));
    expect(awards).toEqual([
      [185, 'Unit 1 Test (Pass Bonus)'],
      [5, 'Unit 1 Test'],
    ]);
    const stored = await learner();
    expect(stored.unitTestScores).toEqual({ '1': result(90), '2': result(95) });
  });

  it('store a placement pass at 90 but not a fail at 85', async () => {
    const { results, awards, learner } = await setUp();
    expect((await results.saveUnitTestResult('ana', 3, result(85, true), unitPassMark(false))).passed).toBe(false);
    expect((await learner()).unitTestScores).toBeUndefined();
    await results.saveUnitTestResult('ana', 3, result(90, true), unitPassMark(false));
    expect((await learner()).unitTestScores).toEqual({ '3': result(90, true) });
    expect(awards).toEqual([[190, 'Unit 3 Test (Placement) (Pass Bonus)']]);
  });
});
