// The record of one day's plan, kept in two places with the same fields: the device settings
// (authoritative on this device, one record per learner, since learners may share a device) and `daily_plan_completions/<uid>_<day>` in the cloud (shared by
// the learner's windows and devices). Completions are merged as the union of both copies.
import { LESSON_TABS } from '../../base/routes/queryParams';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { COLLECTIONS, doc, readDoc, serverTimestamp, stripUndefined, type DocumentRef, type DocumentStore } from '../../cloud';
import { TASK_CATEGORIES } from './categories';
import { TIME_BUDGETS, type TimeBudget } from './learnerPlan';
import { COMPLETION_BONUS } from './preview';
import type { PlanTask, SkillType } from './todaysPlan';

export interface DayRecord {
  /** Day key. */
  date: string;
  timeBudget: TimeBudget;
  /** The budget of the started challenge; absent before the start. */
  lockedTimeBudget?: TimeBudget;
  completedTaskIds: string[];
  totalTaskCount: number;
  bonusAwarded: boolean;
  bonusClaimed: boolean;
  /** Bonus points paid today, over every claim. */
  bonusPoints: number;
  /** Bonus points paid before the current budget was chosen by an upgrade. */
  previousBonusAwarded: number;
  snapshotedTasks: PlanTask[];
}

const localKey = (uid: string, day: string) => `${SETTINGS_KEYS.TODAYS_PLAN_COMPLETION_PREFIX}${uid}_${day}`;
const cloudRef = (uid: string, day: string): DocumentRef => doc(COLLECTIONS.DAILY_PLAN_COMPLETIONS, `${uid}_${day}`);

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const isBudget = (value: unknown): value is TimeBudget => TIME_BUDGETS.includes(value as TimeBudget);
const wholeOrZero = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0);
const oneOf = <T extends string>(values: readonly T[], value: unknown): T | undefined => (values.includes(value as T) ? (value as T) : undefined);

const PRIORITIES = ['critical', 'high', 'medium', 'low'] as const;
const SKILLS: readonly SkillType[] = ['review', 'reading', 'conversation', 'culture', 'writing', 'stories'];

/** A stored task, or null when it lacks what a task needs. */
function readTask(value: unknown): PlanTask | null {
  if (!isRecord(value)) return null;
  const category = oneOf(TASK_CATEGORIES, value.category);
  const priority = oneOf(PRIORITIES, value.priority);
  const minutes = wholeOrZero(value.estimatedMinutes);
  if (typeof value.id !== 'string' || !category || !priority || minutes === 0) return null;
  const meta = isRecord(value.meta) ? value.meta : {};
  return stripUndefined({
    id: value.id,
    category,
    estimatedMinutes: minutes,
    priority,
    points: wholeOrZero(value.points),
    lessonId: typeof value.lessonId === 'string' ? value.lessonId : undefined,
    lessonTab: oneOf(LESSON_TABS, value.lessonTab),
    skillType: oneOf(SKILLS, value.skillType),
    meta: isRecord(value.meta)
      ? { vocabCount: typeof meta.vocabCount === 'number' ? meta.vocabCount : undefined, exerciseCount: typeof meta.exerciseCount === 'number' ? meta.exerciseCount : undefined }
      : undefined,
  });
}

/** A stored record of the day, read leniently; null when it is missing or not a record of that day. */
export function readDayRecord(value: unknown, day: string): DayRecord | null {
  if (!isRecord(value) || (value.date !== undefined && value.date !== day)) return null;
  const locked = isBudget(value.lockedTimeBudget) ? value.lockedTimeBudget : undefined;
  const completed = Array.isArray(value.completedTaskIds) ? value.completedTaskIds.filter((id): id is string => typeof id === 'string') : [];
  const tasks = Array.isArray(value.snapshotedTasks) ? value.snapshotedTasks.flatMap((task) => readTask(task) ?? []) : [];
  const previous = wholeOrZero(value.previousBonusAwarded);
  return {
    date: day,
    timeBudget: isBudget(value.timeBudget) ? value.timeBudget : (locked ?? 30),
    ...(locked && { lockedTimeBudget: locked }),
    completedTaskIds: [...new Set(completed)],
    totalTaskCount: wholeOrZero(value.totalTaskCount),
    bonusAwarded: value.bonusAwarded === true,
    bonusClaimed: value.bonusClaimed === true,
    bonusPoints: Math.max(previous, wholeOrZero(value.bonusPoints)),
    previousBonusAwarded: previous,
    snapshotedTasks: tasks,
  };
}

/** A day has begun once its challenge was started, a task completed or its tasks frozen. */
export function isStartedDay(record: DayRecord | null): record is DayRecord {
  return record !== null && (record.lockedTimeBudget !== undefined || record.completedTaskIds.length > 0 || record.snapshotedTasks.length > 0);
}

/**
 * The day as both copies know it: the cloud copy's budget, snapshot and bonus, the union of the
 * completions, and a claim that either copy made.
 */
export function mergeDayRecords(local: DayRecord | null, cloud: DayRecord | null): DayRecord | null {
  if (!local || !cloud) return cloud ?? local;
  return {
    ...cloud,
    lockedTimeBudget: cloud.lockedTimeBudget ?? local.lockedTimeBudget,
    completedTaskIds: [...new Set([...cloud.completedTaskIds, ...local.completedTaskIds])],
    bonusClaimed: cloud.bonusClaimed || local.bonusClaimed,
    bonusPoints: Math.max(cloud.bonusPoints, local.bonusPoints),
    snapshotedTasks: cloud.snapshotedTasks.length > 0 ? cloud.snapshotedTasks : local.snapshotedTasks,
  };
}

/** What a claim at this budget pays: the budget's bonus less what today's earlier claims paid. */
export function bonusOwed(budget: TimeBudget, alreadyPaid: number): number {
  return Math.max(0, COMPLETION_BONUS[budget] - alreadyPaid);
}

export function readLocalDay(settings: SettingsStore, uid: string, day: string): DayRecord | null {
  return readDayRecord(settings.getJson(localKey(uid, day)), day);
}

export function writeLocalDay(settings: SettingsStore, uid: string, record: DayRecord): void {
  settings.setJson(localKey(uid, record.date), stripUndefined(record));
}

/** Adds a completion to the device's record of that day, creating the record when needed. */
export function addLocalCompletion(settings: SettingsStore, uid: string, day: string, taskId: string): void {
  const record = readLocalDay(settings, uid, day) ?? readDayRecord({}, day)!;
  if (record.completedTaskIds.includes(taskId)) return;
  writeLocalDay(settings, uid, { ...record, completedTaskIds: [...record.completedTaskIds, taskId] });
}

export interface DayRecordStore {
  /** The cloud copy; null when there is none or it could not be read (logged). */
  read(uid: string, day: string): Promise<DayRecord | null>;
  /** Merges the record into the cloud copy. */
  save(uid: string, record: DayRecord): Promise<void>;
  /** Adds one completion in a transaction, so that completions from two devices both stay; a missing copy is left alone. */
  markTaskComplete(uid: string, day: string, taskId: string): Promise<void>;
  /**
   * Claims the bonus of a finished day in one transaction, so that two windows or devices cannot
   * both claim it. Resolves the points owed to the learner, or null when it had been claimed.
   */
  claimBonus(uid: string, local: DayRecord): Promise<{ owed: number; record: DayRecord } | null>;
}

export function createDayRecordStore(openStore: () => Promise<DocumentStore>): DayRecordStore {
  const withTime = (record: DayRecord) => ({ ...stripUndefined(record), lastUpdated: serverTimestamp() });
  return {
    async read(uid, day) {
      try {
        const snapshot = await readDoc(await openStore(), cloudRef(uid, day));
        return snapshot.exists() ? readDayRecord(snapshot.data(), day) : null;
      } catch (error) {
        console.warn('[Firestore] Error getting daily plan completion:', error);
        return null;
      }
    },

    async save(uid, record) {
      try {
        await (await openStore()).setDoc(cloudRef(uid, record.date), withTime(record), { merge: true });
      } catch (error) {
        console.warn('[Firestore] Error saving daily plan completion:', error);
        throw error;
      }
    },

    async markTaskComplete(uid, day, taskId) {
      const ref = cloudRef(uid, day);
      await (await openStore()).runTransaction(async (transaction) => {
        const snapshot = await transaction.get(ref);
        const record = snapshot.exists() ? readDayRecord(snapshot.data(), day) : null;
        if (!record) {
          console.warn('[Firestore] Daily plan completion doc does not exist, cannot mark task complete');
          return;
        }
        if (record.completedTaskIds.includes(taskId)) return;
        transaction.update(ref, { completedTaskIds: [...record.completedTaskIds, taskId], lastUpdated: serverTimestamp() });
      });
    },

    async claimBonus(uid, local) {
      const ref = cloudRef(uid, local.date);
      return (await openStore()).runTransaction(async (transaction) => {
        const snapshot = await transaction.get(ref);
        const stored = snapshot.exists() ? readDayRecord(snapshot.data(), local.date) : null;
        const base = mergeDayRecords(local, stored)!;
        if (base.bonusClaimed || base.lockedTimeBudget === undefined) return null;
        const owed = bonusOwed(base.lockedTimeBudget, base.previousBonusAwarded);
        const record: DayRecord = { ...base, bonusAwarded: true, bonusClaimed: true, bonusPoints: base.previousBonusAwarded + owed };
        transaction.set(ref, withTime(record), { merge: true });
        return { owed, record };
      });
    },
  };
}
