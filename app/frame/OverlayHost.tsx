import { useEffect } from 'react';
import { CustomizeDialog } from '../appearance/CustomizeDialog';
import { ProfileDialog } from '../profile/ProfileDialog';
import { useService } from '../../base/services/ServicesProvider';
import { PointsToast } from '../../community/points';
import { useStore } from '../../base/services/useStore';
import { useSession } from '../../learner';
import { FloatingTimer, TaskCompleteNotice } from '../../planning/timer';
import { isAdministrator } from './administrators';
import { OfflineNotice } from './OfflineNotice';
import { OVERLAYS } from './overlays';
import { ReadCounter } from './ReadCounter';

/** Always above the routes: the offline notice, the points toast, the task timer and its notice, the app's dialogs and, for the administrator, the read counter. */
export function OverlayHost() {
  const overlays = useService(OVERLAYS);
  const { customizeOpen, profileUid } = useStore(overlays);
  const { user } = useSession();

  // A profile dialog belongs to the learner who opened it.
  useEffect(() => {
    if (!user) overlays.closeProfile();
  }, [user, overlays]);

  return (
    <>
      <OfflineNotice />
      <PointsToast />
      <FloatingTimer />
      <TaskCompleteNotice />
      {customizeOpen && <CustomizeDialog onClose={overlays.closeCustomize} />}
      {profileUid && user && <ProfileDialog uid={profileUid} onClose={overlays.closeProfile} />}
      {isAdministrator(user) && <ReadCounter />}
    </>
  );
}
