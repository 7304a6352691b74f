import 'fake-indexeddb/auto';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { increment, weekId, type DocumentData, type DocumentStore, type Transaction } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef, publicProfileRef } from '../../learner';
import { planAward } from './awardPlans';
import { createPointsService, type PointsService } from './pointsService';

const services = useLocalServices('points-service');
let store: DocumentStore;

// Wednesday 18 June 2025, mid-morning: yesterday is the 17th, the day before the 16th.
const NOW = new Date(2025, 5, 18, 9, 30);
const TODAY = '2025-06-18';
const WEEK = weekId(NOW);
let waits: number[];

function service(over: DocumentStore = store): PointsService {
  return createPointsService({ store: async () => over, now: () => NOW, wait: async (ms) => void waits.push(ms) });
}

let counter = 0;
/** A fresh learner with its public profile, as account creation writes them. */
async function learner(fields: DocumentData = {}): Promise<string> {
  const uid = `learner-${++counter}`;
  await createLearnerDocument(store, uid, { uid, firstName: 'Ann', totalPoints: 0, weeklyPoints: {}, ...fields });
  return uid;
}
const read = async (uid: string) => (await store.getDoc(learnerRef(uid))).data()!;
const readPublic = async (uid: string) => (await store.getDoc(publicProfileRef(uid))).data()!;

beforeAll(async () => {
  store = services().store;
});
beforeEach(() => {
  waits = [];
});

describe('addPoints', () => {
  it('starts a streak on the first award ever and mirrors the week', async () => {
    const uid = await learner();
    expect(await service().addPoints(uid, 10, 'Worksheet')).toEqual({ streakBonus: 5, newStreak: 1, freezeUsed: false });
    expect(await read(uid)).toMatchObject({ totalPoints: 15, weeklyPoints: { [WEEK]: 15 }, lastActivityDate: TODAY, currentStreak: 1, longestStreak: 1 });
    expect((await readPublic(uid)).weeklyPoints).toEqual({ [WEEK]: 15 });
  });

  it.each([
    [
      'an award yesterday',
      { lastActivityDate: '2025-06-17', currentStreak: 9, longestStreak: 12 },
      { streakBonus: 50, newStreak: 10, freezeUsed: false },
      { currentStreak: 10, longestStreak: 12, totalPoints: 60 },
    ],
    [
      'a freeze used for one missed day',
      { lastActivityDate: '2025-06-16', currentStreak: 9, streakFreeze: true },
      { streakBonus: 50, newStreak: 10, freezeUsed: true },
      { currentStreak: 10, longestStreak: 10, streakFreeze: false, streakFreezeUsedDate: '2025-06-17', totalPoints: 60 },
    ],
    [
      'a broken streak',
      { lastActivityDate: '2025-06-16', currentStreak: 9, longestStreak: 9 },
      { streakBonus: 5, newStreak: 1, freezeUsed: false },
      { currentStreak: 1, longestStreak: 9, totalPoints: 15 },
    ],
    [
      'a week-old streak of one',
      { lastActivityDate: '2025-06-11', currentStreak: 1, longestStreak: 3 },
      { streakBonus: 5, newStreak: 1, freezeUsed: false },
      { currentStreak: 1, longestStreak: 3, totalPoints: 15 },
    ],
  ])('%s', async (_, before, result, after) => {
    const uid = await learner(before);
    expect(await service().addPoints(uid, 10)).toEqual(result);
    expect(await read(uid)).toMatchObject({ ...after, lastActivityDate: TODAY, weeklyPoints: { [WEEK]: after.totalPoints } });
  });

  it('adds no bonus and writes no streak on a second award the same day', async () => {
    const uid = await learner({ lastActivityDate: TODAY, currentStreak: 4, longestStreak: 4, totalPoints: 100, weeklyPoints: { [WEEK]: 40 } });
    expect(await service().addPoints(uid, 7)).toEqual({});
    expect(await read(uid)).toMatchObject({ totalPoints: 107, weeklyPoints: { [WEEK]: 47 }, currentStreak: 4 });
    const { update } = planAward(await read(uid), 7, NOW);
    expect(Object.keys(update!).sort()).toEqual(['lastActivityDate', 'totalPoints', 'weeklyPoints']);
  });

  it('resolves one streak advance for two parallel first awards of a day', async () => {
    const uid = await learner({ lastActivityDate: '2025-06-17', currentStreak: 2 });
    const results = await Promise.all([service().addPoints(uid, 1), service().addPoints(uid, 1)]);
    expect(results.filter((result) => result.newStreak !== undefined)).toEqual([{ streakBonus: 20, newStreak: 3, freezeUsed: false }]);
    expect(await read(uid)).toMatchObject({ currentStreak: 3, totalPoints: 22 });
  });

  it.each([
    ['a baseline of 0.5', { manualWeeklyPointsMultiplier: 0.5 }, 15, 8],
    ["today's wheel result of 2", { wheelSpinDate: TODAY, weeklyPointsMultiplier: 2 }, 15, 30],
    ["yesterday's wheel result of 2", { wheelSpinDate: '2025-06-17', weeklyPointsMultiplier: 2 }, 15, 15],
    ["yesterday's wheel result with a baseline of 0.3", { wheelSpinDate: '2025-06-17', weeklyPointsMultiplier: 2, manualWeeklyPointsMultiplier: 0.3 }, 15, 5],
  ])('multiplies the week, not the total, under %s', async (_, fields, total, week) => {
    const uid = await learner({ ...fields, lastActivityDate: TODAY, currentStreak: 1 });
    await service().addPoints(uid, 15);
    expect(await read(uid)).toMatchObject({ totalPoints: total, weeklyPoints: { [WEEK]: week } });
    expect((await readPublic(uid)).weeklyPoints).toEqual({ [WEEK]: week });
  });

  it('writes nothing without a learner or without points', async () => {
    const uid = await learner();
    for (const points of [0, -5, Number.NaN, Number.POSITIVE_INFINITY]) expect(await service().addPoints(uid, points)).toEqual({});
    expect(await service().addPoints(null, 10)).toEqual({});
    expect(await read(uid)).not.toHaveProperty('lastActivityDate');
  });

  it('fails for a learner without a profile', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await expect(service().addPoints('nobody', 10)).rejects.toThrow('User profile does not exist');
  });
});

/**
 * The store with other writers changing the learner document under each of the first
 * `conflicts` transaction attempts (the store itself tries a transaction several times).
 */
function contended(conflicts: number): { store: DocumentStore; attempts: () => number } {
  let attempts = 0;
  const interfere = (transaction: Transaction): Transaction => ({
    async get(ref) {
      const snapshot = await transaction.get(ref);
      attempts++;
      if (attempts <= conflicts) await store.updateDoc(ref, { otherDevice: increment(1) });
      return snapshot;
    },
    set: (...args) => transaction.set(...args),
    update: (...args) => transaction.update(...args),
    delete: (...args) => transaction.delete(...args),
  });
  const wrapped = new Proxy(store, {
    get(target, property) {
      if (property === 'runTransaction') {
        return (run: (transaction: Transaction) => Promise<unknown>, options?: object) =>
          target.runTransaction((transaction) => run(interfere(transaction)), options);
      }
      const value = Reflect.get(target, property);
      return typeof value === 'function' ? value.bind(target) : value;
    },
  });
  return { store: wrapped, attempts: () => attempts };
}

describe('contention', () => {
  it('retries after 100 ms when a whole transaction lost to other writers', async () => {
    const uid = await learner();
    const { store: busy, attempts } = contended(5);
    expect(await service(busy).addPoints(uid, 10)).toMatchObject({ newStreak: 1 });
    expect(waits).toEqual([100]);
    expect(attempts()).toBe(6);
    expect(await read(uid)).toMatchObject({ totalPoints: 15, otherDevice: 5 });
  });

  it('gives up after 3 attempts, waiting 100 ms then 200 ms, and writes nothing', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const uid = await learner();
    const { store: busy } = contended(Number.POSITIVE_INFINITY);
    await expect(service(busy).addPoints(uid, 10)).rejects.toMatchObject({ code: 'failed-precondition' });
    expect(waits).toEqual([100, 200]);
    expect(error).toHaveBeenCalledWith('Failed to add points after 3 attempts:', expect.anything());
    expect(await read(uid)).toMatchObject({ totalPoints: 0, weeklyPoints: {} });
    expect(await read(uid)).not.toHaveProperty('lastActivityDate');
  });
});

describe('offline', () => {
  const start = { lastActivityDate: '2025-06-16', currentStreak: 6, streakFreeze: true, totalPoints: 200, weeklyPoints: { [WEEK]: 30 }, manualWeeklyPointsMultiplier: 0.5 };
  const comparable = (data: DocumentData) => ({ ...data, uid: undefined });

  it('writes the same values as online without waiting for the server', async () => {
    const online = await learner(start);
    const offline = await learner(start);
    const onlineResult = await service().addPoints(online, 12);
    await store.disableNetwork();
    try {
      // Offline writes complete only when the network returns: awaiting them here would hang.
      expect(await service().addPoints(offline, 12)).toEqual(onlineResult);
      expect(await service().trackReadingPageView(offline, 'story-1', 2)).toBe(true);
      expect((await store.getDoc(learnerRef(offline))).metadata.hasPendingWrites).toBe(true);
    } finally {
      await store.enableNetwork();
    }
    await service().trackReadingPageView(online, 'story-1', 2);
    expect(comparable(await read(offline))).toEqual(comparable(await read(online)));
    expect(comparable(await readPublic(offline))).toEqual(comparable(await readPublic(online)));
    expect(await read(online)).toMatchObject({
      // Streak 7 with the freeze: bonus 35; the week gets half of 47, then half of 5, each rounded.
      totalPoints: 200 + 12 + 35 + 5,
      weeklyPoints: { [WEEK]: 30 + 24 + 3 },
      streakFreeze: false,
    });
  });
});

describe('reading', () => {
  it.each([
    [45 * 60_000, 300],
    [31 * 60_000, 300],
    [90_000, 15],
    [2_950, 0],
    [-60_000, 0],
  ])('awards for %i active ms: %i points', async (ms, points) => {
    const uid = await learner({ lastActivityDate: TODAY, currentStreak: 1 });
    expect(await service().addReadingPoints(uid, ms)).toBe(points);
    expect((await read(uid)).totalPoints).toBe(points);
  });

  it('awards a page once, without touching the streak or the activity date', async () => {
    const uid = await learner({ lastActivityDate: '2025-06-10', currentStreak: 9, weeklyPointsMultiplier: 0.3 });
    expect(await service().trackReadingPageView(uid, 'news.1', 3)).toBe(true);
    expect(await service().trackReadingPageView(uid, 'news.1', 3)).toBe(false);
    expect(await service().trackReadingPageView(uid, 'news.1', 4)).toBe(true);
    const data = await read(uid);
    expect(data).toMatchObject({ totalPoints: 10, weeklyPoints: { [WEEK]: 4 }, lastActivityDate: '2025-06-10', currentStreak: 9 });
    expect(data.readingPagesViewed).toEqual({ 'news.1:3': true, 'news.1:4': true });
  });

  it('does not let a page view save a broken streak', async () => {
    const uid = await learner({ lastActivityDate: '2025-06-10', currentStreak: 9 });
    await service().trackReadingPageView(uid, 'story-2', 1);
    expect(await service().addPoints(uid, 10)).toEqual({ streakBonus: 5, newStreak: 1, freezeUsed: false });
    expect((await read(uid)).currentStreak).toBe(1);
  });
});

describe('streak freeze', () => {
  it('costs exactly 50 weekly points', async () => {
    const uid = await learner({ weeklyPoints: { [WEEK]: 50, '2025-01': 900 } });
    await service().purchaseStreakFreeze(uid);
    expect(await read(uid)).toMatchObject({ streakFreeze: true, weeklyPoints: { [WEEK]: 0, '2025-01': 900 } });
    expect((await readPublic(uid)).weeklyPoints).toEqual({ [WEEK]: 0, '2025-01': 900 });
    await expect(service().purchaseStreakFreeze(uid)).rejects.toThrow('You already own a streak freeze');
  });

  it.each([
    ['without a user', null, 'User ID required'],
    ['without a profile', 'nobody', 'User profile not found'],
  ])('fails %s', async (_, uid, message) => {
    await expect(service().purchaseStreakFreeze(uid)).rejects.toThrow(message);
  });

  it('fails with too few weekly points, saying how many there are', async () => {
    const uid = await learner({ weeklyPoints: { [WEEK]: 49 } });
    await expect(service().purchaseStreakFreeze(uid)).rejects.toThrow('Need 50 weekly points to buy a freeze (you have 49)');
    expect(await read(uid)).not.toHaveProperty('streakFreeze');
  });
});

describe('transfers between learners', () => {
  it('moves donated points from the sender to the recipient, in both documents of each', async () => {
    const from = await learner({ weeklyPoints: { [WEEK]: 100 } });
    const to = await learner({ weeklyPoints: { [WEEK]: 7 } });
    await service().donateWeeklyPoints(from, to, 30);
    expect((await read(from)).weeklyPoints).toEqual({ [WEEK]: 70 });
    expect((await readPublic(from)).weeklyPoints).toEqual({ [WEEK]: 70 });
    expect((await read(to)).weeklyPoints).toEqual({ [WEEK]: 37 });
    expect((await readPublic(to)).weeklyPoints).toEqual({ [WEEK]: 37 });
  });

  it('refuses donations that are not whole points, to oneself, to nobody, or beyond the week', async () => {
    const from = await learner({ weeklyPoints: { [WEEK]: 100 } });
    const to = await learner();
    const cases: Array<[string, number, string]> = [
      [to, 0, 'whole number'],
      [to, 2.5, 'whole number'],
      [to, -10, 'whole number'],
      [to, Number.NaN, 'whole number'],
      [from, 10, 'yourself'],
      ['nobody', 10, 'does not exist'],
      [to, 101, 'Insufficient weekly points'],
    ];
    for (const [recipient, amount, message] of cases) {
      await expect(service().donateWeeklyPoints(from, recipient, amount), `${recipient} ${amount}`).rejects.toThrow(message);
    }
    expect((await read(from)).weeklyPoints).toEqual({ [WEEK]: 100 });
    expect((await read(to)).weeklyPoints).toEqual({});
  });

  it("ends another learner's streak for 500 weekly points", async () => {
    const caller = await learner({ weeklyPoints: { [WEEK]: 520 } });
    const target = await learner({ currentStreak: 12 });
    await service().endUserStreak(caller, target);
    expect(await read(target)).toMatchObject({ currentStreak: 0 });
    expect((await readPublic(caller)).weeklyPoints).toEqual({ [WEEK]: 20 });
    await expect(service().endUserStreak(caller, target)).rejects.toThrow('Insufficient weekly points');
    await expect(service().endUserStreak('nobody', target)).rejects.toThrow('User profile does not exist');
  });
});
