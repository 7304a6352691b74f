// Work that belongs to one signed-in learner. Each learner-scoped service starts when a learner
// with a profile is known and stops when that learner leaves (sign-out, or another account);
// the offline warm-up fills the services' caches for the learner while the device is online.
import type { Store } from './store';

export interface LearnerScoped {
  /** A learner with a profile arrived; services start in the order they were created. */
  startLearner(uid: string): void;
  /** That learner left; services stop in reverse order. */
  stopLearner(): void;
  /** Fills this service's offline caches for the learner (the warm-up calls it). */
  warmOffline?(uid: string): Promise<unknown>;
}

/** What the lifecycle reads of the session: a learner counts once their profile is there. */
export interface LearnerSessionState {
  readonly user: { readonly uid: string } | null;
  readonly userProfile: object | null;
}

export interface LearnerLifecycleOptions {
  session: Store<LearnerSessionState>;
  /** True while the device is online. */
  network: Store<boolean>;
  services: readonly LearnerScoped[];
  warmUpDelayMs?: number;
  log?: Pick<Console, 'warn'>;
}

export const WARM_UP_DELAY_MS = 10_000;

/**
 * Follows the session until the returned function is called. The warm-up runs 10 s after a
 * learner arrives and again whenever the device comes back online, while online, until one run
 * for this learner succeeded in every service.
 */
export function startLearnerLifecycle({ session, network, services, warmUpDelayMs = WARM_UP_DELAY_MS, log = console }: LearnerLifecycleOptions): () => void {
  const warmed = new Set<string>();
  let warming = false;
  let learner: string | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;

  const currentLearner = () => {
    const { user, userProfile } = session.getState();
    return user && userProfile ? user.uid : null;
  };

  async function warmUp(): Promise<void> {
    const uid = currentLearner();
    if (!uid || warming || warmed.has(uid) || !network.getState()) return;
    warming = true;
    // A loader that throws before returning its promise fails like any other.
    const outcomes = await Promise.allSettled(services.map(async (service) => service.warmOffline?.(uid)));
    warming = false;
    const failures = outcomes.filter((outcome): outcome is PromiseRejectedResult => outcome.status === 'rejected');
    for (const failure of failures) log.warn('The offline warm-up failed:', failure.reason);
    if (failures.length === 0) warmed.add(uid);
  }

  function each(list: readonly LearnerScoped[], step: (service: LearnerScoped) => void): void {
    for (const service of list) {
      try {
        step(service);
      } catch (error) {
        log.warn('A learner service failed to follow the sign-in:', error);
      }
    }
  }

  function onSession(): void {
    const uid = currentLearner();
    if (uid === learner) return;
    clearTimeout(timer);
    if (learner) each([...services].reverse(), (service) => service.stopLearner());
    learner = uid;
    if (!uid) return;
    each(services, (service) => service.startLearner(uid));
    timer = setTimeout(() => void warmUp(), warmUpDelayMs);
  }

  const stopSession = session.subscribe(onSession);
  const stopNetwork = network.subscribe(() => {
    if (network.getState()) void warmUp();
  });
  onSession();
  return () => {
    stopSession();
    stopNetwork();
    clearTimeout(timer);
    if (learner) each([...services].reverse(), (service) => service.stopLearner());
    learner = null;
  };
}
