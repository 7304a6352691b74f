// The one timer of today's plan: it counts the time the learner spends in front of the app on a
// task and completes the task when its estimate is reached. It survives reloads and restarts
// through a record in the device settings, pauses while the window is hidden or unfocused, and
// keeps every completion in a per-learner pending list until the plan has recorded it.
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { PageAttention } from './pageAttention';

export const CHECK_INTERVAL_MS = 3000;
const FIRST_CHECK_MS = 1000;
const DAY_MS = 86_400_000;
const MIN_EARLY_MS = 120_000;
const EARLY_RATIO = 0.5;
/** Running time a restored record may still claim beyond what it had counted. */
const MAX_UNRECORDED_MS = 120_000;

export interface ActiveTask {
  taskId: string;
  taskTitle: string;
  estimatedMinutes: number;
  userId: string;
  /** Milliseconds since the epoch. */
  startedAt: number;
}

export interface TaskTimerState {
  active: ActiveTask | null;
  paused: boolean;
}

export interface PendingCompletion {
  taskId: string;
  taskTitle: string;
  completedAt: number;
}

export interface CompletedTask {
  taskId: string;
  taskTitle: string;
  userId: string;
}

export type EarlyOutcome = 'completed' | 'stopped' | 'no_active_task';

export interface TaskTimer extends Store<TaskTimerState> {
  /** Replaces any active task, without completing it, by a new running one. */
  startTask(taskId: string, taskTitle: string, estimatedMinutes: number, userId: string): void;
  /** Forgets the active task and its record without completing it. */
  stopTask(): void;
  /** Completes the task when enough time was counted for an early finish, else stops it. */
  tryCompleteOrStop(): EarlyOutcome;
  forceComplete(): void;
  isTaskActive(taskId: string): boolean;
  countedMs(): number;
  /** Time left on the active task; null without one. */
  remainingMs(): number | null;
  /** The learner's completions of the last 24 hours that the plan has not recorded yet. */
  pendingCompletions(uid: string): PendingCompletion[];
  clearPendingCompletion(taskId: string, uid: string): void;
  /** Told after each completion, before the task is forgotten; a failing listener does not stop the others. */
  onComplete(listener: (task: CompletedTask) => void): () => void;
  dispose(): void;
}

export const TASK_TIMER = serviceKey<TaskTimer>('taskTimer');

interface StoredTask {
  v: 2;
  taskId: string;
  taskTitle: string;
  accumulatedMs: number;
  estimatedMinutes: number;
  userId: string;
  startedAt: number;
  isPaused: boolean;
  /** Written by older versions: the start of the running stretch. */
  sessionStartTime?: number;
}

const pendingKey = (uid: string) => SETTINGS_KEYS.TODAYS_PLAN_PENDING_COMPLETIONS_PREFIX + uid;
const isText = (value: unknown): value is string => typeof value === 'string' && value !== '';
const isFiniteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

export interface TaskTimerOptions {
  settings: SettingsStore;
  attention: PageAttention;
  now?: () => number;
}

export function createTaskTimer({ settings, attention, now = Date.now }: TaskTimerOptions): TaskTimer {
  const store = createStore<TaskTimerState>({ active: null, paused: false });
  const listeners = new Set<(task: CompletedTask) => void>();
  let accumulatedMs = 0;
  /** Start of the current running stretch; null while paused. */
  let runningSince: number | null = null;
  let checks: ReturnType<typeof setInterval> | undefined;
  let firstCheck: ReturnType<typeof setTimeout> | undefined;

  const active = () => store.getState().active;

  function countedMs(): number {
    return accumulatedMs + (runningSince === null ? 0 : Math.max(0, now() - runningSince));
  }

  function writeRecord() {
    const task = active();
    if (!task) return;
    const record: StoredTask = { v: 2, ...task, accumulatedMs: countedMs(), isPaused: runningSince === null };
    settings.setJson(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK, record);
  }

  function stopChecks() {
    clearInterval(checks);
    clearTimeout(firstCheck);
    checks = firstCheck = undefined;
  }

  function startChecks(withFirst: boolean) {
    stopChecks();
    checks = setInterval(check, CHECK_INTERVAL_MS);
    if (withFirst) firstCheck = setTimeout(check, FIRST_CHECK_MS);
  }

  function forget() {
    stopChecks();
    accumulatedMs = 0;
    runningSince = null;
    settings.remove(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK);
    store.setState({ active: null, paused: false });
  }

  function check() {
    const task = active();
    if (!task || runningSince === null) return;
    writeRecord();
    if (countedMs() >= task.estimatedMinutes * 60_000) complete();
  }

  function readPending(uid: string): PendingCompletion[] {
    const stored = settings.getJson<unknown>(pendingKey(uid));
    if (!Array.isArray(stored)) return [];
    return stored.filter(
      (entry): entry is PendingCompletion => isText(entry?.taskId) && typeof entry?.taskTitle === 'string' && isFiniteNumber(entry?.completedAt),
    );
  }

  function complete() {
    const task = active();
    if (!task) return;
    const pending = readPending(task.userId);
    if (!pending.some((entry) => entry.taskId === task.taskId)) {
      settings.setJson(pendingKey(task.userId), [...pending, { taskId: task.taskId, taskTitle: task.taskTitle, completedAt: now() }]);
    }
    for (const listener of [...listeners]) {
      try {
        listener({ taskId: task.taskId, taskTitle: task.taskTitle, userId: task.userId });
      } catch (error) {
        console.warn('[TaskTimer] Completion listener failed:', error);
      }
    }
    forget();
  }

  function pause() {
    if (!active() || runningSince === null) return;
    accumulatedMs = countedMs();
    runningSince = null;
    store.update({ paused: true });
    writeRecord();
  }

  function resume() {
    if (!active() || runningSince !== null) return;
    runningSince = now();
    store.update({ paused: false });
    writeRecord();
    check();
  }

  /** The stored task of an earlier run, paused, with the time it had counted. */
  function restore() {
    if (settings.getRaw(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK) === null) return;
    const record = settings.getJson<Partial<StoredTask>>(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK);
    const startedAt = isFiniteNumber(record?.startedAt) ? record.startedAt : now();
    const valid =
      typeof record === 'object' &&
      record !== null &&
      isText(record.taskId) &&
      isText(record.taskTitle) &&
      isText(record.userId) &&
      isFiniteNumber(record.estimatedMinutes) &&
      record.estimatedMinutes > 0 &&
      now() - startedAt <= DAY_MS;
    if (!valid) {
      settings.remove(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK);
      return;
    }
    let counted = isFiniteNumber(record.accumulatedMs) && record.accumulatedMs > 0 ? record.accumulatedMs : 0;
    if (!record.isPaused && isFiniteNumber(record.sessionStartTime)) counted += Math.min(MAX_UNRECORDED_MS, Math.max(0, now() - record.sessionStartTime));
    accumulatedMs = counted;
    runningSince = null;
    store.setState({
      active: { taskId: record.taskId!, taskTitle: record.taskTitle!, estimatedMinutes: record.estimatedMinutes!, userId: record.userId!, startedAt },
      paused: true,
    });
    startChecks(false);
    if (attention.visible()) resume();
  }

  const stopWatching = attention.watch((attending) => (attending ? resume() : pause()));
  restore();

  return {
    getState: store.getState,
    subscribe: store.subscribe,

    startTask(taskId, taskTitle, estimatedMinutes, userId) {
      forget();
      accumulatedMs = 0;
      runningSince = now();
      store.setState({ active: { taskId, taskTitle, estimatedMinutes, userId, startedAt: now() }, paused: false });
      writeRecord();
      startChecks(true);
    },

    stopTask: forget,

    tryCompleteOrStop() {
      const task = active();
      if (!task) return 'no_active_task';
      writeRecord();
      const estimateMs = task.estimatedMinutes * 60_000;
      if (countedMs() >= Math.min(estimateMs, Math.max(MIN_EARLY_MS, Math.floor(estimateMs * EARLY_RATIO)))) {
        complete();
        return 'completed';
      }
      forget();
      return 'stopped';
    },

    forceComplete: complete,

    isTaskActive: (taskId) => active()?.taskId === taskId,

    countedMs: () => (active() ? countedMs() : 0),

    remainingMs() {
      const task = active();
      return task ? Math.max(0, task.estimatedMinutes * 60_000 - countedMs()) : null;
    },

    pendingCompletions(uid) {
      return readPending(uid).filter((entry) => now() - entry.completedAt <= DAY_MS);
    },

    clearPendingCompletion(taskId, uid) {
      const pending = readPending(uid);
      const kept = pending.filter((entry) => entry.taskId !== taskId);
      if (kept.length === 0) settings.remove(pendingKey(uid));
      else if (kept.length !== pending.length) settings.setJson(pendingKey(uid), kept);
    },

    onComplete(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },

    dispose() {
      stopWatching();
      stopChecks();
    },
  };
}
