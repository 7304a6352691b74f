import { afterEach, describe, expect, it, vi } from 'vitest';
import { createConnectivityService } from '../../base/shell/connectivity';
import { startBackgroundDuties } from './backgroundDuties';

afterEach(() => vi.useRealTimers());

function fakeSession() {
  let state: { user: { uid: string } | null; userProfile: object | null } = { user: null, userProfile: null };
  const listeners = new Set<() => void>();
  return {
    getState: () => state,
    subscribe: (listener: () => void) => (listeners.add(listener), () => listeners.delete(listener)),
    set(next: typeof state) {
      state = next;
      listeners.forEach((listener) => listener());
    },
  };
}

describe('the offline warm-up', () => {
  it('runs 10 s after a learner with a profile appears, repeats after a failed run when back online, and stops once done', async () => {
    vi.useFakeTimers();
    const session = fakeSession();
    const target = Object.assign(new EventTarget(), { navigator: { onLine: true } });
    const network = createConnectivityService(target);
    const runs: string[] = [];
    let failures = 1;
    const stop = startBackgroundDuties({
      session,
      network,
      warm: async (uid) => (runs.push(uid), { succeeded: 1, failed: failures-- > 0 ? 1 : 0 }),
    });
    session.set({ user: { uid: 'u1' }, userProfile: null });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(runs).toEqual([]);

    session.set({ user: { uid: 'u1' }, userProfile: {} });
    await vi.advanceTimersByTimeAsync(9_999);
    expect(runs).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(runs).toEqual(['u1']);

    target.dispatchEvent(new Event('offline'));
    target.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1', 'u1']);
    target.dispatchEvent(new Event('offline'));
    target.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1', 'u1']);
    stop();
  });

  it('skips a run while offline and never warms a learner who left before the delay', async () => {
    vi.useFakeTimers();
    const session = fakeSession();
    const target = Object.assign(new EventTarget(), { navigator: { onLine: false } });
    const runs: string[] = [];
    const stop = startBackgroundDuties({ session, network: createConnectivityService(target), warm: async (uid) => (runs.push(uid), { succeeded: 0, failed: 0 }) });
    session.set({ user: { uid: 'u1' }, userProfile: {} });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(runs).toEqual([]);
    target.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1']);

    session.set({ user: { uid: 'u2' }, userProfile: {} });
    await vi.advanceTimersByTimeAsync(5_000);
    session.set({ user: null, userProfile: null });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(runs).toEqual(['u1']);
    stop();
  });

  it('starts registered duties for the learner and ends them when the learner changes', () => {
    const session = fakeSession();
    const events: string[] = [];
    const stop = startBackgroundDuties({
      session,
      network: createConnectivityService(Object.assign(new EventTarget(), { navigator: { onLine: true } })),
      warm: async () => ({ succeeded: 0, failed: 0 }),
      duties: () => [(uid) => (events.push(`start ${uid}`), () => events.push(`end ${uid}`))],
      delayMs: 1e9,
    });
    session.set({ user: { uid: 'u1' }, userProfile: {} });
    session.set({ user: null, userProfile: null });
    expect(events).toEqual(['start u1', 'end u1']);
    stop();
  });
});
