import 'fake-indexeddb/auto';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createStore } from '../../base/services/store';
import { createSettingsStore, memoryArea, type SettingsStore } from '../../base/settings/settingsStore';
import { COLLECTIONS, doc, type DocumentStore } from '../../cloud';
import { useLocalWindows } from '../../cloud/testing/localServices';
import { createPointsService } from '../../community/points';
import { createLearnerDocument, createLiveLearner, learnerNumber, learnerRef, type LearnerFields, type LiveLearner } from '../../learner';
import type { PageAttention } from '../timer/pageAttention';
import { createTaskTimer, type TaskTimer } from '../timer/taskTimer';
import { createDayRecordStore, mergeDayRecords, readDayRecord, type DayRecord, type DayRecordStore } from './dayRecords';
import { TASK_CATEGORIES, type TaskCategory } from './categories';
import type { TimeBudget } from './learnerPlan';
import { COURSE, MID_COURSE } from './testing/planFixtures';
import { createTodaysPlanService, type TodaysPlanService } from './todaysPlanService';

const NOW = new Date(2026, 11, 13, 12);
const DAY = '2026-12-13';
const UID = 'mali';
const openWindows = useLocalWindows('todays-plan');
// Already active today, so that an award brings no streak bonus and points count only the plan's bonus.
const ACTIVE_TODAY = { uid: UID, firstName: 'Mali', totalPoints: 0, currentStreak: 3, lastActivityDate: DAY, dueForTest: 23 };

const alwaysHere: PageAttention = { visible: () => true, watch: () => () => undefined };
/** Due words: every scheduled word whose time has come, as many as the learner fixture says. */
const dueCount = (learner: LearnerFields) => (typeof learner.dueForTest === 'number' ? learner.dueForTest : 0);

interface Window {
  learner: LiveLearner;
  plan: TodaysPlanService;
  timer: TaskTimer;
  settings: SettingsStore;
}

function deviceSettings(): SettingsStore {
  const area = memoryArea();
  return createSettingsStore([() => area]);
}

let started: Window[] = [];
afterEach(async () => {
  started.forEach(({ learner, plan, timer }) => {
    plan.stopLearner();
    learner.stopLearner();
    timer.dispose();
  });
  started = [];
  // Cloud writes started by the last steps finish before the test's database goes.
  await new Promise((settle) => setTimeout(settle, 100));
});

function openPlan(
  store: DocumentStore,
  device: SettingsStore = deviceSettings(),
  readyCategories?: ReadonlySet<TaskCategory>,
  records: DayRecordStore = createDayRecordStore(async () => store),
): Window {
  const timer = createTaskTimer({ settings: device, attention: alwaysHere, now: () => NOW.getTime() });
  const learner = createLiveLearner(async () => store);
  const plan = createTodaysPlanService({
    settings: device,
    records,
    timer,
    points: createPointsService({ store: async () => store, now: () => NOW }),
    sources: { learner, courseLessons: createStore(COURSE), customLessons: createStore([]), dueCount },
    readyCategories,
    now: () => NOW,
  });
  const window = { learner, plan, timer, settings: device };
  started.push(window);
  return window;
}

/** Starts the learner's services in the app's order: the live document, then the plan. */
async function signIn(window: Window): Promise<void> {
  window.learner.startLearner(UID);
  window.plan.startLearner(UID);
  await vi.waitFor(() => expect(window.plan.getState().loading).toBe(false));
  await vi.waitFor(() => expect(window.plan.getState().plan).not.toBeNull());
}

async function learnerStore(fields: object = MID_COURSE): Promise<DocumentStore> {
  const [services] = await openWindows(1);
  await createLearnerDocument(services!.store, UID, { ...ACTIVE_TODAY, ...fields });
  return services!.store;
}

const taskIds = (window: Window) => window.plan.getState().plan!.tasks.map((task) => task.id);
const completeAll = (window: Window) => {
  for (const task of window.plan.getState().plan!.tasks) {
    if (window.plan.getState().completedTaskIds.includes(task.id)) continue;
    window.plan.beginTask(task, task.id);
    window.timer.forceComplete();
  }
};
const totalPoints = async (store: DocumentStore) => learnerNumber((await store.getDoc(learnerRef(UID))).data()!, 'totalPoints');
const cloudRecord = async (store: DocumentStore) => readDayRecord((await store.getDoc(doc(COLLECTIONS.DAILY_PLAN_COMPLETIONS, `${UID}_${DAY}`))).data(), DAY);

describe('a day of the plan', () => {
  it('offers each budget, starts with the first task, completes through the timer and keeps it across a restart', async () => {
    const store = await learnerStore({ ...MID_COURSE, onboardingChoices: { learningGoal: 'survival', reason: 'visiting', pace: '1w' } });
    const settings = deviceSettings();
    const first = openPlan(store, settings);
    await signIn(first);
    // The recommendation of the answers: a short survival trip gets 15 minutes.
    expect(first.plan.getState()).toMatchObject({ selectedBudget: 15, lockedBudget: null });
    // With only the lesson's own steps to plan, 60 and 90 minutes would hold the same 27 minutes as 30.
    expect(first.plan.getState().offeredBudgets).toEqual([15, 30]);
    expect(Object.values(first.plan.getState().choices!).map((plan) => plan.tasks.length)).toEqual([2, 3]);

    first.plan.selectBudget(30);
    const [review, worksheet] = first.plan.getState().plan!.tasks;
    first.plan.beginTask(review!, 'Essential Review');
    expect(first.plan.getState()).toMatchObject({ lockedBudget: 30, offeredBudgets: [] });
    expect(first.timer.getState().active).toMatchObject({ taskId: review!.id, estimatedMinutes: 5, userId: UID });
    first.timer.forceComplete();
    expect(first.plan.getState().completedTaskIds).toEqual([review!.id]);
    await vi.waitFor(async () => expect((await cloudRecord(store))?.completedTaskIds).toEqual([review!.id]));
    first.plan.beginTask(worksheet!, 'Worksheet');
    const frozen = taskIds(first);
    first.plan.stopLearner();
    first.timer.dispose();

    const second = openPlan(store, settings);
    await signIn(second);
    expect(second.plan.getState()).toMatchObject({ lockedBudget: 30, completedTaskIds: [review!.id] });
    expect(taskIds(second)).toEqual(frozen);
    expect(second.timer.getState().active?.taskId).toBe(worksheet!.id);
  });

  it("keeps each learner's day apart on a shared device", async () => {
    const store = await learnerStore();
    await createLearnerDocument(store, 'niran', { ...ACTIVE_TODAY, uid: 'niran' });
    const window = openPlan(store);
    await signIn(window);
    window.plan.start();
    completeAll(window);
    window.plan.stopLearner();
    window.learner.startLearner('niran');
    window.plan.startLearner('niran');
    await vi.waitFor(() => expect(window.plan.getState()).toMatchObject({ uid: 'niran', loading: false }));
    expect(window.plan.getState()).toMatchObject({ lockedBudget: null, completedTaskIds: [], bonusAwarded: false });
  });

  it('records a completion that waited in the timer while the plan was not running', async () => {
    const store = await learnerStore();
    const window = openPlan(store);
    await signIn(window);
    const [review] = window.plan.getState().plan!.tasks;
    window.plan.beginTask(review!, 'Essential Review');
    window.plan.stopLearner();
    window.timer.forceComplete();
    expect(window.timer.pendingCompletions(UID).map((entry) => entry.taskId)).toEqual([review!.id]);
    await signIn(window);
    expect(window.plan.getState().completedTaskIds).toEqual([review!.id]);
    expect(window.timer.pendingCompletions(UID)).toEqual([]);
  });
});

describe('the completion bonus', () => {
  // Once skill screens exist, bigger budgets bring skill tasks: 15, 27, 57 and 82 minutes of work.
  const READER = { ...MID_COURSE, onboardingChoices: { reason: 'media', learningGoal: 'expert', pace: '6', speakingLevel: 'intermediate', readingLevel: 'intermediate' } };
  const everything = new Set(TASK_CATEGORIES);

  async function finishedDay(budget: TimeBudget, claim: boolean) {
    const store = await learnerStore(READER);
    const window = openPlan(store, deviceSettings(), everything);
    await signIn(window);
    window.plan.selectBudget(budget);
    window.plan.start();
    completeAll(window);
    expect(window.plan.getState().bonusAwarded).toBe(true);
    const paid = claim ? await window.plan.claimBonus() : 0;
    return { store, window, paid };
  }

  it.each([
    // Claimed 50 at 30 minutes: the bigger bonus pays the 50 still owed.
    ['claimed at 30, then 60', 30, true, [60], 50, 50],
    // Finished at 30 but never claimed: nothing was paid, so the whole 100 is owed.
    ['finished at 30 unclaimed, then 60', 30, false, [60], 0, 100],
    // Claimed 25 at 15, moved through 30 unfinished to 60: 100 less the 25 paid.
    ['claimed at 15, then 30 and 60', 15, true, [30, 60], 25, 75],
    ['claimed at 60, then 90', 60, true, [90], 100, 50],
  ] as const)('%s', async (_name, budget, claim, upgrades, firstPaid, secondPaid) => {
    const { store, window, paid } = await finishedDay(budget, claim);
    expect(paid).toBe(firstPaid);
    expect(window.plan.getState().offeredBudgets).toEqual([15, 30, 60, 90].filter((bigger) => bigger > budget));
    for (const bigger of upgrades) await window.plan.upgrade(bigger);
    expect(window.plan.getState().lockedBudget).toBe(upgrades.at(-1));
    completeAll(window);
    expect(await window.plan.claimBonus()).toBe(secondPaid);
    expect(await window.plan.claimBonus()).toBe(0);
    expect(await totalPoints(store)).toBe(firstPaid + secondPaid);
    expect(await cloudRecord(store)).toMatchObject({ bonusClaimed: true, bonusPoints: firstPaid + secondPaid });
  });

  it('keeps the completions that the bigger plan still contains', async () => {
    const { window } = await finishedDay(15, true);
    const before = window.plan.getState().completedTaskIds;
    await window.plan.upgrade(30);
    expect(window.plan.getState().completedTaskIds).toEqual(before);
    expect(window.plan.getState().plan!.tasks.length).toBeGreaterThan(before.length);
    expect(window.plan.getState().bonusAwarded).toBe(false);
  });

  it('is paid once when two windows claim it at the same time', async () => {
    const [one, two] = await openWindows(2);
    await createLearnerDocument(one!.store, UID, { ...ACTIVE_TODAY, ...MID_COURSE });
    const first = openPlan(one!.store);
    await signIn(first);
    first.plan.selectBudget(30);
    first.plan.start();
    completeAll(first);
    const second = openPlan(two!.store, first.settings);
    await signIn(second);
    expect(second.plan.getState().bonusAwarded).toBe(true);

    const paid = await Promise.all([first.plan.claimBonus(), second.plan.claimBonus()]);
    expect(paid.sort()).toEqual([0, 50]);
    expect(await totalPoints(one!.store)).toBe(50);
  });
});

describe('when the cloud fails', () => {
  it('keeps the day on the device and shows the sync warning', async () => {
    const store = await learnerStore();
    const offline = new Error('The cloud could not be reached');
    const failing: DayRecordStore = {
      read: async () => null,
      save: async () => Promise.reject(offline),
      markTaskComplete: async () => Promise.reject(offline),
      claimBonus: async () => Promise.reject(offline),
    };
    const settings = deviceSettings();
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const window = openPlan(store, settings, undefined, failing);
    await signIn(window);
    const [review] = window.plan.getState().plan!.tasks;
    window.plan.beginTask(review!, 'Review');
    window.timer.forceComplete();
    await vi.waitFor(() => expect(window.plan.getState().syncWarning).toBe(true));
    expect(warn).toHaveBeenCalledWith('[TodaysPlan] Failed to save initial lock:', offline);
    window.plan.stopLearner();
    await signIn(window);
    expect(window.plan.getState()).toMatchObject({ lockedBudget: 30, completedTaskIds: [review!.id], syncWarning: false });
  });
});

describe('the two copies of a day', () => {
  const record = (completed: string[], extra: Partial<DayRecord> = {}) => readDayRecord({ date: DAY, lockedTimeBudget: 30, completedTaskIds: completed, ...extra }, DAY);

  it.each([
    ['both', record(['a', 'b']), record(['b', 'c']), ['b', 'c', 'a']],
    ['only the device', record(['a']), null, ['a']],
    ['only the cloud', null, record(['c']), ['c']],
  ])('keeps the union of the completions with %s', (_name, local, cloud, expected) => {
    expect(mergeDayRecords(local, cloud)?.completedTaskIds).toEqual(expected);
  });

  it('keeps a claim that either copy made', () => {
    expect(mergeDayRecords(record([], { bonusClaimed: true, bonusPoints: 50 }), record([]))).toMatchObject({ bonusClaimed: true, bonusPoints: 50 });
  });

  it("shows completions made on another device and keeps this device's own", async () => {
    const store = await learnerStore();
    const settings = deviceSettings();
    const window = openPlan(store, settings);
    await signIn(window);
    window.plan.selectBudget(30);
    const [review, worksheet] = window.plan.getState().plan!.tasks;
    window.plan.beginTask(review!, 'Review');
    window.timer.forceComplete();
    window.plan.stopLearner();
    // Meanwhile another device finished the worksheet.
    await vi.waitFor(async () => expect((await cloudRecord(store))?.completedTaskIds).toEqual([review!.id]));
    await store.setDoc(doc(COLLECTIONS.DAILY_PLAN_COMPLETIONS, `${UID}_${DAY}`), { completedTaskIds: [worksheet!.id] }, { merge: true });
    await signIn(window);
    expect([...window.plan.getState().completedTaskIds].sort()).toEqual([review!.id, worksheet!.id].sort());
  });
});
