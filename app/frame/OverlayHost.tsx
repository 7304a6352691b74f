import { lazy, Suspense, useEffect } from 'react';
import { useNavigate } from 'react-router';
import { CustomizeDialog } from '../appearance/CustomizeDialog';
import { ProfileDialog } from '../profile/ProfileDialog';
import { useService } from '../../base/services/ServicesProvider';
import { PointsToast } from '../../community/points';
import { useStore } from '../../base/services/useStore';
import { useSession } from '../../learner';
import { ProgressDialog } from '../../planning/home';
import { FloatingTimer, TaskCompleteNotice } from '../../planning/timer';
import { isAdministrator } from './administrators';
import { FRAME_NAVIGATION } from './frameNavigation';
import { OfflineNotice } from './OfflineNotice';
import { OVERLAYS } from './overlays';
import { ReadCounter } from './ReadCounter';
import { useHeldFor } from './useHeldFor';

/** The floating timer waits until the learner's profile has settled after sign-in or start-up. */
const TIMER_DELAY_MS = 2500;

// The add-word dialog comes with My Dictionary's module, loaded when it first opens.
const AddWordsDialog = lazy(() => import('../../vocabulary/myDictionary/AddWordsDialog').then((module) => ({ default: module.AddWordsDialog })));

/** Always above the routes: the offline notice, the points toast, the task timer and its notice, the app's dialogs (the progress among them) and, for the administrator, the read counter. */
export function OverlayHost() {
  const overlays = useService(OVERLAYS);
  const { customizeOpen, profileUid, addWordsOpen, progressOpen } = useStore(overlays);
  const { user, userProfile } = useSession();
  const showTimer = useHeldFor(userProfile !== null, TIMER_DELAY_MS);
  const navigation = useService(FRAME_NAVIGATION);
  const navigate = useNavigate();

  useEffect(() => navigation.attach((path) => navigate(path)), [navigation, navigate]);

  // A profile dialog, the add-word dialog and the progress belong to the learner who opened them.
  useEffect(() => {
    if (user) return;
    overlays.closeProfile();
    overlays.closeAddWords();
    overlays.closeProgress();
  }, [user, overlays]);

  return (
    <>
      <OfflineNotice />
      <PointsToast />
      {showTimer && <FloatingTimer />}
      <TaskCompleteNotice />
      {customizeOpen && <CustomizeDialog onClose={overlays.closeCustomize} />}
      {profileUid && user && <ProfileDialog uid={profileUid} onClose={overlays.closeProfile} />}
      {progressOpen && user && <ProgressDialog onClose={overlays.closeProgress} />}
      {addWordsOpen && user && (
        <Suspense fallback={null}>
          <AddWordsDialog onClose={overlays.closeAddWords} />
        </Suspense>
      )}
      {isAdministrator(user) && <ReadCounter />}
    </>
  );
}
