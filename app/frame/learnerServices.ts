// The learner-wide services the signed-in wrapper starts, in their fixed order.
import { useEffect } from 'react';
import { followLearnerPoints } from '../../community/points/pointsState';
import { startCatalogService } from '../../course/catalog';

/** Starts the learner-wide services once a signed-in screen may show; points stop following when it goes. */
export function useLearnerServices(uid: string | null): void {
  useEffect(() => {
    if (!uid) return;
    followLearnerPoints(uid);
    startCatalogService();
    return () => followLearnerPoints(null);
  }, [uid]);
}
