import { afterEach, describe, expect, it, vi } from 'vitest';
import { createConnectivityService } from '../shell/connectivity';
import { startLearnerLifecycle, type LearnerScoped, type LearnerSessionState } from './learnerLifecycle';
import { createStore } from './store';

afterEach(() => vi.useRealTimers());

const signedOut: LearnerSessionState = { user: null, userProfile: null };
const learner = (uid: string, profile: object | null = {}): LearnerSessionState => ({ user: { uid }, userProfile: profile });

function network(online: boolean) {
  const target = Object.assign(new EventTarget(), { navigator: { onLine: online } });
  return { target, service: createConnectivityService(target) };
}

const reconnect = (target: EventTarget) => {
  target.dispatchEvent(new Event('offline'));
  target.dispatchEvent(new Event('online'));
};

/** A learner-scoped service that writes down what happens to it. */
function recording(name: string, events: string[], warm?: (uid: string) => Promise<unknown>): LearnerScoped {
  return {
    startLearner: (uid) => events.push(`start ${name} ${uid}`),
    stopLearner: () => events.push(`stop ${name}`),
    ...(warm && { warmOffline: warm }),
  };
}

describe('the learner lifecycle', () => {
  it('starts the services in order once the profile is there, and stops them in reverse when the learner changes or leaves', () => {
    const session = createStore(signedOut);
    const events: string[] = [];
    const stop = startLearnerLifecycle({
      session,
      network: network(true).service,
      services: [recording('points', events), recording('schedule', events)],
      warmUpDelayMs: 1e9,
    });
    session.setState(learner('u1', null));
    expect(events).toEqual([]);
    session.setState(learner('u1'));
    session.setState(learner('u1', { firstName: 'Ann' }));
    session.setState(learner('u2'));
    session.setState(signedOut);
    expect(events).toEqual(['start points u1', 'start schedule u1', 'stop schedule', 'stop points', 'start points u2', 'start schedule u2', 'stop schedule', 'stop points']);
    stop();
  });

  it('keeps going when one service fails to start, and stops the learner when it ends', () => {
    const session = createStore(learner('u1'));
    const events: string[] = [];
    const log = { warn: vi.fn() };
    const broken: LearnerScoped = {
      startLearner: () => {
        throw new Error('no store');
      },
      stopLearner: () => events.push('stop broken'),
    };
    const stop = startLearnerLifecycle({ session, network: network(true).service, services: [broken, recording('points', events)], warmUpDelayMs: 1e9, log });
    expect(events).toEqual(['start points u1']);
    expect(log.warn).toHaveBeenCalledWith('A learner service failed to follow the sign-in:', expect.any(Error));
    stop();
    expect(events).toEqual(['start points u1', 'stop points', 'stop broken']);
  });
});

describe('the offline warm-up', () => {
  it('runs 10 s after a learner with a profile appears, repeats after a failed run when back online, and stops once done', async () => {
    vi.useFakeTimers();
    const session = createStore(signedOut);
    const { target, service } = network(true);
    const runs: string[] = [];
    let failures = 1;
    const log = { warn: vi.fn() };
    const warming = recording('plan', [], async (uid) => {
      runs.push(uid);
      if (failures-- > 0) throw new Error('offline');
    });
    const stop = startLearnerLifecycle({ session, network: service, services: [warming], log });
    session.setState(learner('u1', null));
    await vi.advanceTimersByTimeAsync(20_000);
    expect(runs).toEqual([]);

    session.setState(learner('u1'));
    await vi.advanceTimersByTimeAsync(9_999);
    expect(runs).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(runs).toEqual(['u1']);
    expect(log.warn).toHaveBeenCalledWith('The offline warm-up failed:', expect.any(Error));

    reconnect(target);
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1', 'u1']);
    reconnect(target);
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1', 'u1']);
    stop();
  });

  it('skips a run while offline and never warms a learner who left before the delay', async () => {
    vi.useFakeTimers();
    const session = createStore(signedOut);
    const { target, service } = network(false);
    const runs: string[] = [];
    const stop = startLearnerLifecycle({ session, network: service, services: [recording('plan', [], async (uid) => runs.push(uid))] });
    session.setState(learner('u1'));
    await vi.advanceTimersByTimeAsync(10_000);
    expect(runs).toEqual([]);
    target.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toEqual(['u1']);

    session.setState(learner('u2'));
    await vi.advanceTimersByTimeAsync(5_000);
    session.setState(signedOut);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(runs).toEqual(['u1']);
    stop();
  });

  it('runs every service’s loads for the learner without stopping at a failure, one that throws at once included', async () => {
    vi.useFakeTimers();
    const seen: string[] = [];
    const log = { warn: vi.fn() };
    const services = [
      recording('plan', [], async (uid) => seen.push(`plan:${uid}`)),
      recording('stories', [], () => Promise.reject(new Error('offline'))),
      recording('speeches', [], () => {
        throw new Error('thrown before any promise');
      }),
      recording('words', [], async (uid) => seen.push(`words:${uid}`)),
      recording('points', []),
    ];
    const stop = startLearnerLifecycle({ session: createStore(learner('learner-1')), network: network(true).service, services, log });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(seen.sort()).toEqual(['plan:learner-1', 'words:learner-1']);
    expect(log.warn).toHaveBeenCalledTimes(2);
    stop();
  });
});
