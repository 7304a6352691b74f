import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea, type SettingsStore } from '../../base/settings/settingsStore';
import type { PageAttention } from './pageAttention';
import { createTaskTimer, type CompletedTask, type TaskTimer } from './taskTimer';

const MINUTE = 60_000;
const START = new Date(2026, 11, 13, 10, 0).getTime();

/** The window as the timer sees it: shown or hidden, focused or not. */
function fakeAttention() {
  let visible = true;
  const watchers = new Set<(attending: boolean) => void>();
  const attention: PageAttention = {
    visible: () => visible,
    watch(change) {
      watchers.add(change);
      return () => void watchers.delete(change);
    },
  };
  const tell = (attending: boolean) => watchers.forEach((change) => change(attending));
  return {
    attention,
    hide() {
      visible = false;
      tell(false);
    },
    show() {
      visible = true;
      tell(true);
    },
    blur: () => tell(false),
    focus: () => tell(true),
    startHidden() {
      visible = false;
    },
  };
}

let settings: SettingsStore;
let page: ReturnType<typeof fakeAttention>;
let timers: TaskTimer[];
let completed: CompletedTask[];

/** A timer as a fresh run of the app starts it, on the same device settings. */
function startRun(): TaskTimer {
  const timer = createTaskTimer({ settings, attention: page.attention });
  timer.onComplete((task) => completed.push(task));
  timers.push(timer);
  return timer;
}

const advance = (ms: number) => vi.advanceTimersByTime(ms);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
  const area = memoryArea();
  settings = createSettingsStore([() => area]);
  page = fakeAttention();
  timers = [];
  completed = [];
});

afterEach(() => {
  timers.forEach((timer) => timer.dispose());
  vi.useRealTimers();
});

describe('counting', () => {
  it('completes a task when its estimate is reached, once, and forgets it', () => {
    const timer = startRun();
    timer.startTask('flashcards-1.0-2026-12-13', 'Flashcards', 2, 'mali');
    advance(2 * MINUTE - 3000);
    expect(completed).toEqual([]);
    advance(3000);
    expect(completed).toEqual([{ taskId: 'flashcards-1.0-2026-12-13', taskTitle: 'Flashcards', userId: 'mali' }]);
    expect(timer.getState().active).toBeNull();
    expect(settings.getRaw(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK)).toBeNull();
    expect(timer.pendingCompletions('mali')).toEqual([{ taskId: 'flashcards-1.0-2026-12-13', taskTitle: 'Flashcards', completedAt: START + 2 * MINUTE }]);
    advance(10 * MINUTE);
    expect(completed).toHaveLength(1);
  });

  it.each([
    ['hidden', (p: typeof page) => p.hide(), (p: typeof page) => p.show()],
    ['unfocused', (p: typeof page) => p.blur(), (p: typeof page) => p.focus()],
  ])('does not count while the window is %s: 10 minutes with 5 away take 15', (_name, leave, comeBack) => {
    const timer = startRun();
    timer.startTask('review-2026-12-13', 'Review', 10, 'mali');
    advance(3 * MINUTE);
    leave(page);
    expect(timer.getState().paused).toBe(true);
    advance(5 * MINUTE);
    expect(timer.countedMs()).toBe(3 * MINUTE);
    comeBack(page);
    expect(timer.getState().paused).toBe(false);
    advance(7 * MINUTE - 3000);
    expect(completed).toEqual([]);
    advance(3000);
    expect(completed.map((task) => task.taskId)).toEqual(['review-2026-12-13']);
  });

  it('starting another task discards the first without completing it', () => {
    const timer = startRun();
    timer.startTask('a', 'A', 5, 'mali');
    advance(4 * MINUTE);
    timer.startTask('b', 'B', 5, 'mali');
    expect(timer.remainingMs()).toBe(5 * MINUTE);
    advance(5 * MINUTE);
    expect(completed.map((task) => task.taskId)).toEqual(['b']);
    expect(timer.pendingCompletions('mali').map((entry) => entry.taskId)).toEqual(['b']);
  });

  it('tells every listener even when one fails', () => {
    const timer = startRun();
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    timer.onComplete(() => {
      throw new Error('screen gone');
    });
    const late: string[] = [];
    timer.onComplete((task) => late.push(task.taskId));
    timer.startTask('a', 'A', 1, 'mali');
    advance(MINUTE);
    expect(completed).toHaveLength(1);
    expect(late).toEqual(['a']);
    expect(warn).toHaveBeenCalledWith('[TaskTimer] Completion listener failed:', expect.any(Error));
  });
});

describe('finishing early', () => {
  it.each([
    [10, 4 * MINUTE, 'stopped'],
    [10, 5 * MINUTE, 'completed'],
    [2, 90_000, 'stopped'],
    [2, 2 * MINUTE - 1, 'stopped'],
    [1, MINUTE - 1, 'stopped'],
  ] as const)('a %d-minute task cancelled after %d ms is %s', (minutes, after, outcome) => {
    const timer = startRun();
    timer.startTask('t', 'T', minutes, 'mali');
    // Past the estimate the regular check would have completed it already; hold the checks off.
    vi.setSystemTime(START + after);
    expect(timer.tryCompleteOrStop()).toBe(outcome);
    expect(completed).toHaveLength(outcome === 'completed' ? 1 : 0);
    expect(timer.getState().active).toBeNull();
  });

  it('has nothing to cancel without a task', () => {
    expect(startRun().tryCompleteOrStop()).toBe('no_active_task');
  });
});

describe('across restarts', () => {
  it('restores the counted time of the last record and goes on counting', () => {
    const first = startRun();
    first.startTask('worksheet-1.0-2026-12-13', 'Worksheet', 12, 'mali');
    advance(7 * MINUTE + 2000);
    // Killed: the last record was written at the last 3-second check.
    first.dispose();
    advance(60 * MINUTE);

    const second = startRun();
    expect(second.getState()).toMatchObject({ active: { taskId: 'worksheet-1.0-2026-12-13', userId: 'mali' }, paused: false });
    expect(second.countedMs()).toBe(7 * MINUTE);
    advance(5 * MINUTE);
    expect(completed.map((task) => task.taskId)).toEqual(['worksheet-1.0-2026-12-13']);
  });

  it('stays paused when restored into a hidden window, until it is shown', () => {
    startRun().startTask('t', 'T', 10, 'mali');
    advance(3 * MINUTE);
    timers[0]!.dispose();
    page.startHidden();
    const second = startRun();
    expect(second.getState().paused).toBe(true);
    advance(20 * MINUTE);
    expect(second.countedMs()).toBe(3 * MINUTE);
    page.show();
    advance(7 * MINUTE);
    expect(completed).toHaveLength(1);
  });

  it('credits an older record at most two minutes of its unrecorded running stretch', () => {
    settings.setJson(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK, {
      taskId: 't', taskTitle: 'T', estimatedMinutes: 30, userId: 'mali', startedAt: START - 20 * MINUTE,
      accumulatedMs: 5 * MINUTE, isPaused: false, sessionStartTime: START - 10 * MINUTE,
    });
    page.startHidden();
    expect(startRun().countedMs()).toBe(7 * MINUTE);
  });

  it.each([
    ['older than a day', { startedAt: START - 25 * 60 * MINUTE }],
    ['without a learner', { userId: '' }],
    ['without a title', { taskTitle: undefined }],
    ['with no estimate', { estimatedMinutes: 0 }],
    ['not JSON', null],
  ])('discards a record %s', (_name, change) => {
    if (change === null) settings.setRaw(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK, '{oops');
    else settings.setJson(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK, { v: 2, taskId: 't', taskTitle: 'T', estimatedMinutes: 5, userId: 'mali', startedAt: START, accumulatedMs: 0, isPaused: true, ...change });
    const timer = startRun();
    expect(timer.getState().active).toBeNull();
    expect(settings.getRaw(SETTINGS_KEYS.TODAYS_PLAN_ACTIVE_TASK)).toBeNull();
  });
});

describe('pending completions', () => {
  it('are kept per learner, once per task, for 24 hours, until cleared', () => {
    const timer = startRun();
    timer.startTask('a', 'A', 1, 'mali');
    advance(MINUTE);
    timer.startTask('a', 'A', 1, 'mali');
    advance(MINUTE);
    timer.startTask('b', 'B', 1, 'niran');
    advance(MINUTE);
    expect(timer.pendingCompletions('mali').map((entry) => entry.taskId)).toEqual(['a']);
    expect(timer.pendingCompletions('niran').map((entry) => entry.taskId)).toEqual(['b']);
    timer.clearPendingCompletion('a', 'mali');
    expect(timer.pendingCompletions('mali')).toEqual([]);
    vi.setSystemTime(START + 25 * 60 * MINUTE);
    expect(timer.pendingCompletions('niran')).toEqual([]);
  });
});
