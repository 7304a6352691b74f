import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { LIVE_LEARNER, type LearnerFields } from '../../learner';

const NOTHING_YET: LearnerFields = {};

/** The signed-in learner's document as it is now; empty until it has been read. */
export function useHomeLearner(): { learner: LearnerFields; loaded: boolean } {
  const { learner } = useStore(useService(LIVE_LEARNER));
  return { learner: learner ?? NOTHING_YET, loaded: learner !== null };
}
