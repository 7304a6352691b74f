// Today's plan for the signed-in learner: the budget choice, the frozen task list once the
// challenge starts, completions through the task timer, the bonus and upgrades, kept per day on
// the device and in the cloud. Cloud failures never block the plan: the device's record stands
// and the sync warning tells the learner.
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { dayKey, type Unsubscribe } from '../../cloud';
import type { Lesson } from '../../course/lesson';
import type { LearnerFields, LiveLearnerState } from '../../learner';
import type { PointsService } from '../../community/points';
import type { TaskTimer } from '../timer/taskTimer';
import { addLocalCompletion, bonusOwed, isStartedDay, mergeDayRecords, readLocalDay, writeLocalDay, type DayRecord, type DayRecordStore } from './dayRecords';
import { recommendedTimeBudget, TIME_BUDGETS, type TimeBudget } from './learnerPlan';
import { generateTodaysPlan, growingBudgets, READY_CATEGORIES, refreshDynamicPlanTasks, taskDay, withTotals, type PlanInputs, type PlanTask, type TodaysPlan } from './todaysPlan';
import type { TaskCategory } from './categories';

export const SYNC_WARNING_MS = 8000;

export interface TodaysPlanState {
  uid: string | null;
  day: string;
  /** Until the day's records and the learner document have been read. */
  loading: boolean;
  selectedBudget: TimeBudget;
  /** The budget of the started challenge; null while choosing. */
  lockedBudget: TimeBudget | null;
  completedTaskIds: readonly string[];
  bonusAwarded: boolean;
  bonusClaimed: boolean;
  /** Bonus points today's claims before the current budget paid. */
  previousBonus: number;
  /** The plan shown: the frozen tasks once started, else the plan of the selected budget. */
  plan: TodaysPlan | null;
  /** While choosing: the plan each offered budget would give. */
  choices: Readonly<Partial<Record<TimeBudget, TodaysPlan>>> | null;
  /**
   * While choosing, the budgets whose plans grow with them; once started, the bigger budgets whose
   * plans hold more than today's. A budget that adds no work is not offered.
   */
  offeredBudgets: readonly TimeBudget[];
  syncWarning: boolean;
}

export interface TodaysPlanService extends Store<TodaysPlanState>, LearnerScoped {
  selectBudget(budget: TimeBudget): void;
  /** Locks the budget and freezes the tasks. */
  start(): void;
  /** Starts the challenge if needed and the task's timer, unless it is the active task already. */
  beginTask(task: PlanTask, title: string): void;
  /** Pays what the bonus still owes; resolves the points paid (0 when nothing was owed or it failed). */
  claimBonus(): Promise<number>;
  /** Moves a started challenge to a bigger budget, keeping the completions the new plan contains. */
  upgrade(budget: TimeBudget): Promise<void>;
  /** Starts the new day's plan when the date has changed since it loaded. */
  checkDay(): void;
}

export const TODAYS_PLAN = serviceKey<TodaysPlanService>('todaysPlan');

/** Where a plan's learner, lessons and due words come from; each is followed for changes. */
export interface PlanSources {
  learner: Store<LiveLearnerState>;
  courseLessons: Store<readonly Lesson[]>;
  customLessons: Store<readonly Lesson[]>;
  /** The words due now among the lessons' words, by the review schedule of the learner. */
  dueCount(learner: LearnerFields, lessons: readonly Lesson[]): number;
}

export interface TodaysPlanOptions {
  settings: SettingsStore;
  records: DayRecordStore;
  timer: TaskTimer;
  points: Pick<PointsService, 'addPoints'>;
  sources: PlanSources;
  /** The categories whose screens exist. */
  readyCategories?: ReadonlySet<TaskCategory>;
  now?: () => Date;
}

const signedOut = (day: string): TodaysPlanState => ({
  uid: null,
  day,
  loading: true,
  selectedBudget: 30,
  lockedBudget: null,
  completedTaskIds: [],
  bonusAwarded: false,
  bonusClaimed: false,
  previousBonus: 0,
  plan: null,
  choices: null,
  offeredBudgets: [],
  syncWarning: false,
});

const sameTasks = (a: readonly PlanTask[], b: readonly PlanTask[]) => JSON.stringify(a) === JSON.stringify(b);

export function createTodaysPlanService({ settings, records, timer, points, sources, readyCategories = READY_CATEGORIES, now = () => new Date() }: TodaysPlanOptions): TodaysPlanService {
  const state = createStore(signedOut(dayKey(now())));
  const { update } = state;
  let generation = 0;
  /** The frozen tasks of the started challenge. */
  let snapshot: PlanTask[] = [];
  let stops: Unsubscribe[] = [];
  let warningTimer: ReturnType<typeof setTimeout> | undefined;

  const current = () => state.getState();

  function showSyncWarning() {
    clearTimeout(warningTimer);
    update({ syncWarning: true });
    warningTimer = setTimeout(() => update({ syncWarning: false }), SYNC_WARNING_MS);
  }

  function planInputs(): PlanInputs | null {
    const { uid, learner } = sources.learner.getState();
    if (!learner || uid !== current().uid) return null;
    const courseLessons = sources.courseLessons.getState();
    const customLessons = sources.customLessons.getState();
    return { learner, courseLessons, customLessons, dueCount: sources.dueCount(learner, [...courseLessons, ...customLessons]), now: now(), readyCategories };
  }

  function dayRecord(): DayRecord {
    const { day, selectedBudget, lockedBudget, completedTaskIds, bonusAwarded, bonusClaimed, previousBonus, plan } = current();
    return {
      date: day,
      timeBudget: lockedBudget ?? selectedBudget,
      ...(lockedBudget !== null && { lockedTimeBudget: lockedBudget }),
      completedTaskIds: [...completedTaskIds],
      totalTaskCount: plan?.tasks.length ?? 0,
      bonusAwarded,
      bonusClaimed,
      bonusPoints: bonusClaimed ? previousBonus + bonusOwed(lockedBudget ?? selectedBudget, previousBonus) : previousBonus,
      previousBonusAwarded: previousBonus,
      snapshotedTasks: snapshot,
    };
  }

  /** Writes the day on the device and, once the challenge is locked, in the cloud. */
  function persist() {
    const { uid, loading, lockedBudget, selectedBudget } = current();
    if (!uid || loading) return;
    const record = dayRecord();
    writeLocalDay(settings, uid, record);
    settings.setRaw(SETTINGS_KEYS.TODAYS_PLAN_TIME_BUDGET, String(lockedBudget ?? selectedBudget));
    if (lockedBudget === null) return;
    const mine = generation;
    records.save(uid, record).catch((error: unknown) => {
      console.warn('[TodaysPlan] Failed to save to Firestore:', error);
      if (mine === generation) showSyncWarning();
    });
  }

  /** Recomputes the plan shown from the latest learner, lessons and due words. */
  function recompute() {
    const inputs = planInputs();
    if (!inputs || current().loading) return;
    const { lockedBudget, selectedBudget, completedTaskIds, plan: shown } = current();
    let plan: TodaysPlan;
    let choices: TodaysPlanState['choices'] = null;
    let offeredBudgets: TimeBudget[];
    let changedSnapshot = false;
    const plansFor = (budgets: readonly TimeBudget[]) => budgets.map((budget) => generateTodaysPlan(inputs, budget));
    if (lockedBudget !== null) {
      if (snapshot.length > 0) {
        const refreshed = refreshDynamicPlanTasks(snapshot, inputs.dueCount, lockedBudget);
        changedSnapshot = !sameTasks(refreshed, snapshot);
        snapshot = refreshed;
        plan = withTotals(refreshed, lockedBudget, shown?.generatedAt ?? inputs.now.getTime());
      } else plan = generateTodaysPlan(inputs, lockedBudget);
      offeredBudgets = growingBudgets(plansFor(TIME_BUDGETS.filter((budget) => budget > lockedBudget)), plan.totalEstimatedMinutes);
    } else {
      const plans = plansFor(TIME_BUDGETS);
      offeredBudgets = growingBudgets(plans);
      choices = Object.fromEntries(plans.filter((candidate) => offeredBudgets.includes(candidate.timeBudget)).map((candidate) => [candidate.timeBudget, candidate]));
      // A budget that brings nothing more than a smaller one gives way to that one.
      const budget = offeredBudgets.filter((offered) => offered <= selectedBudget).at(-1) ?? offeredBudgets[0]!;
      plan = choices[budget]!;
      if (budget !== selectedBudget) update({ selectedBudget: budget });
    }
    const bonusAwarded = plan.tasks.length > 0 && plan.tasks.every((task) => completedTaskIds.includes(task.id));
    update({ plan, choices, offeredBudgets, bonusAwarded: bonusAwarded || current().bonusClaimed });
    if (changedSnapshot) persist();
  }

  /** Records a completion reported by the timer: in the day of its task, on the device and in the cloud. */
  function recordCompletion(uid: string, taskId: string) {
    const day = taskDay(taskId) ?? dayKey(now());
    addLocalCompletion(settings, uid, day, taskId);
    records.markTaskComplete(uid, day, taskId).catch((error: unknown) => {
      console.warn('[TodaysPlan] Failed to mark task complete:', error);
      showSyncWarning();
    });
    timer.clearPendingCompletion(taskId, uid);
    const { day: today, completedTaskIds } = current();
    if (day !== today || completedTaskIds.includes(taskId)) return;
    update({ completedTaskIds: [...completedTaskIds, taskId] });
    recompute();
    persist();
  }

  function adopt(record: DayRecord | null, learnerDocument: LearnerFields) {
    const started = isStartedDay(record);
    const locked = started ? (record.lockedTimeBudget ?? (record.completedTaskIds.length > 0 ? record.timeBudget : null)) : null;
    snapshot = started && locked !== null ? record.snapshotedTasks : [];
    update({
      selectedBudget: locked ?? (started ? record.timeBudget : recommendedTimeBudget(learnerDocument)),
      lockedBudget: locked,
      completedTaskIds: record?.completedTaskIds ?? [],
      bonusClaimed: record?.bonusClaimed ?? false,
      previousBonus: record?.previousBonusAwarded ?? 0,
    });
  }

  /** The learner's document once the live source has read it. */
  function learnerOf(uid: string): Promise<LearnerFields> {
    return new Promise((resolve) => {
      const check = () => {
        const { uid: owner, learner } = sources.learner.getState();
        if (owner !== uid || !learner) return false;
        resolve(learner);
        return true;
      };
      if (check()) return;
      const stop = sources.learner.subscribe(() => {
        if (check()) stop();
      });
      stops.push(stop);
    });
  }

  async function loadDay(uid: string, mine: number) {
    const day = dayKey(now());
    update({ ...signedOut(day), uid });
    const [cloud, learnerDocument] = await Promise.all([records.read(uid, day), learnerOf(uid)]);
    if (mine !== generation) return;
    adopt(mergeDayRecords(readLocalDay(settings, uid, day), cloud), learnerDocument);

    const { active } = timer.getState();
    if (active && active.userId !== uid) {
      console.info('[TodaysPlan] Clearing restored timer for a different user');
      timer.stopTask();
    }
    update({ loading: false });
    recompute();
    for (const pending of timer.pendingCompletions(uid)) recordCompletion(uid, pending.taskId);
  }

  function stopLearner() {
    generation += 1;
    stops.forEach((stop) => stop());
    stops = [];
    snapshot = [];
    clearTimeout(warningTimer);
    state.setState(signedOut(dayKey(now())));
  }

  function startLearner(uid: string) {
    stopLearner();
    const mine = generation;
    stops.push(
      sources.learner.subscribe(recompute),
      sources.courseLessons.subscribe(recompute),
      sources.customLessons.subscribe(recompute),
      timer.onComplete((task) => {
        if (task.userId === uid && mine === generation) recordCompletion(uid, task.taskId);
      }),
    );
    void loadDay(uid, mine);
  }

  function lock() {
    const { lockedBudget, selectedBudget, plan, uid } = current();
    if (lockedBudget !== null || !plan || !uid) return;
    snapshot = plan.tasks;
    update({ lockedBudget: selectedBudget });
    recompute();
    const mine = generation;
    records.save(uid, { ...dayRecord(), completedTaskIds: [], bonusAwarded: false, bonusClaimed: false, bonusPoints: 0 }).catch((error: unknown) => {
      console.warn('[TodaysPlan] Failed to save initial lock:', error);
      if (mine === generation) showSyncWarning();
    });
    writeLocalDay(settings, uid, dayRecord());
  }

  return {
    getState: state.getState,
    subscribe: state.subscribe,
    startLearner,
    stopLearner,

    selectBudget(budget) {
      const { lockedBudget, choices } = current();
      const plan = choices?.[budget];
      if (lockedBudget !== null || !plan) return;
      update({ selectedBudget: budget, plan });
      persist();
    },

    start: lock,

    beginTask(task, title) {
      const { uid, completedTaskIds } = current();
      if (!uid || completedTaskIds.includes(task.id)) return;
      lock();
      if (!timer.isTaskActive(task.id)) timer.startTask(task.id, title, task.estimatedMinutes, uid);
    },

    async claimBonus() {
      const { uid, bonusAwarded, bonusClaimed } = current();
      if (!uid || !bonusAwarded || bonusClaimed) return 0;
      const mine = generation;
      let claim: Awaited<ReturnType<DayRecordStore['claimBonus']>>;
      try {
        claim = await records.claimBonus(uid, dayRecord());
      } catch (error) {
        console.warn('[TodaysPlan] Failed to claim the bonus:', error);
        if (mine === generation) showSyncWarning();
        return 0;
      }
      if (mine !== generation) return 0;
      // Claimed already, in another window or on another device.
      if (!claim) {
        update({ bonusClaimed: true });
        writeLocalDay(settings, uid, dayRecord());
        return 0;
      }
      update({ bonusClaimed: true, previousBonus: claim.record.previousBonusAwarded });
      writeLocalDay(settings, uid, dayRecord());
      if (claim.owed > 0) await points.addPoints(uid, claim.owed, 'Daily plan bonus').catch((error: unknown) => console.warn('[TodaysPlan] Failed to award the bonus:', error));
      return claim.owed;
    },

    async upgrade(budget) {
      const { uid, lockedBudget, completedTaskIds, bonusClaimed, previousBonus, offeredBudgets } = current();
      const inputs = planInputs();
      if (!uid || !inputs || lockedBudget === null || !offeredBudgets.includes(budget)) return;
      const plan = generateTodaysPlan(inputs, budget);
      const kept = completedTaskIds.filter((id) => plan.tasks.some((task) => task.id === id));
      // What today's claims paid so far; the next claim pays only the rest of the bigger bonus.
      const paid = bonusClaimed ? previousBonus + bonusOwed(lockedBudget, previousBonus) : previousBonus;
      const record: DayRecord = {
        date: current().day,
        timeBudget: budget,
        lockedTimeBudget: budget,
        completedTaskIds: kept,
        totalTaskCount: plan.tasks.length,
        bonusAwarded: false,
        bonusClaimed: false,
        bonusPoints: paid,
        previousBonusAwarded: paid,
        snapshotedTasks: plan.tasks,
      };
      const mine = generation;
      try {
        await records.save(uid, record);
      } catch (error) {
        console.warn('[TodaysPlan] Failed to upgrade level:', error);
        if (mine === generation) showSyncWarning();
        return;
      }
      if (mine !== generation) return;
      snapshot = plan.tasks;
      update({ selectedBudget: budget, lockedBudget: budget, completedTaskIds: kept, bonusClaimed: false, previousBonus: paid, plan: { ...plan } });
      writeLocalDay(settings, uid, record);
      recompute();
    },

    checkDay() {
      const { uid, day, loading } = current();
      if (!uid || loading || day === dayKey(now())) return;
      startLearner(uid);
    },
  };
}
