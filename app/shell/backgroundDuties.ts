// Work the frame does for a signed-in learner without blocking them: the offline warm-up now,
// and the duties later features register (push-token upkeep, resuming writing uploads).
import type { WarmUpCounts } from '../../content/offlineWarmup';
import type { ConnectivityService } from '../../base/shell/connectivity';

export const WARM_UP_DELAY_MS = 10_000;

interface LearnerSession {
  getState(): { user: { uid: string } | null; userProfile: object | null };
  subscribe(listener: () => void): () => void;
}

/** Runs for each signed-in learner with a profile; the returned function ends it when the learner changes. */
export type LearnerDuty = (uid: string) => (() => void) | void;

interface Options {
  session: LearnerSession;
  network: Pick<ConnectivityService, 'isOnline' | 'subscribe'>;
  warm: (uid: string) => Promise<WarmUpCounts>;
  duties?: () => readonly LearnerDuty[];
  delayMs?: number;
  log?: Pick<Console, 'warn'>;
}

/**
 * The offline warm-up runs 10 s after a learner with a profile is known and again whenever the
 * device comes back online, while online and until one run for this learner fully succeeded.
 */
export function startBackgroundDuties({ session, network, warm, duties = () => [], delayMs = WARM_UP_DELAY_MS, log = console }: Options): () => void {
  const warmed = new Set<string>();
  let running = false;
  let learner: string | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let endDuties: Array<() => void> = [];

  const currentLearner = () => {
    const { user, userProfile } = session.getState();
    return user && userProfile ? user.uid : null;
  };

  async function warmUp(): Promise<void> {
    const uid = currentLearner();
    if (!uid || running || warmed.has(uid) || !network.isOnline()) return;
    running = true;
    try {
      const counts = await warm(uid);
      if (counts.failed === 0) warmed.add(uid);
    } catch (error) {
      log.warn('The offline warm-up failed:', error);
    } finally {
      running = false;
    }
  }

  function onSession(): void {
    const uid = currentLearner();
    if (uid === learner) return;
    learner = uid;
    clearTimeout(timer);
    endDuties.forEach((end) => end());
    endDuties = [];
    if (!uid) return;
    timer = setTimeout(() => void warmUp(), delayMs);
    for (const duty of duties()) {
      const end = duty(uid);
      if (end) endDuties.push(end);
    }
  }

  const stopSession = session.subscribe(onSession);
  const stopNetwork = network.subscribe((online) => {
    if (online) void warmUp();
  });
  onSession();
  return () => {
    stopSession();
    stopNetwork();
    clearTimeout(timer);
    endDuties.forEach((end) => end());
  };
}

const learnerDuties: LearnerDuty[] = [];

/** Later features add their background work for the signed-in learner here. */
export function registerLearnerDuty(duty: LearnerDuty): () => void {
  learnerDuties.push(duty);
  return () => {
    const index = learnerDuties.indexOf(duty);
    if (index >= 0) learnerDuties.splice(index, 1);
  };
}

export const registeredLearnerDuties = (): readonly LearnerDuty[] => [...learnerDuties];
