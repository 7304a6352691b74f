import 'fake-indexeddb/auto';
import { beforeAll, describe, expect, it } from 'vitest';
import { dayKey, weekId } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef } from '../../learner';
import { createPointsService } from './pointsService';
import { createPointsState, currentWeekPoints } from './pointsState';

const services = useLocalServices('points-state');
beforeAll(async () => {
  await createLearnerDocument(services().store, 'ann', { uid: 'ann', totalPoints: 10, weeklyPoints: { [weekId()]: 10, old: 'x' }, lastActivityDate: dayKey(), currentStreak: 1, unlockedThemes: ['orange', 'teal', 3] });
  await createLearnerDocument(services().store, 'bob', { uid: 'bob', totalPoints: 99 });
});

describe('points state', () => {
  it('follows the learner document, switches learners and forgets on sign-out; a week holding no number is no week', async () => {
    const state = createPointsState(async () => services().store);
    const points = createPointsService({ store: async () => services().store });
    state.startLearner('ann');
    expect(state.getState()).toEqual({ uid: 'ann', learner: null });
    await expect.poll(() => state.getState().learner?.totalPoints).toBe(10);
    expect(state.getState().learner).toMatchObject({ weeklyPoints: { [weekId()]: 10 }, unlockedThemes: ['orange', 'teal'], streakFreeze: false });

    await points.addPoints('ann', 5);
    await expect.poll(() => state.getState().learner?.totalPoints).toBe(15);
    expect(currentWeekPoints(state.getState().learner!)).toBe(15);

    state.stopLearner();
    state.startLearner('bob');
    await expect.poll(() => state.getState().learner?.totalPoints).toBe(99);
    await services().store.updateDoc(learnerRef('ann'), { totalPoints: 1000 });
    await new Promise((resolve) => setTimeout(resolve, 30));
    expect(state.getState()).toMatchObject({ uid: 'bob', learner: { totalPoints: 99, unlockedThemes: null } });

    state.stopLearner();
    expect(state.getState()).toEqual({ uid: null, learner: null });
  });
});
