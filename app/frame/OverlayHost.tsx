import { useEffect } from 'react';
import { CustomizeDialog } from '../appearance/CustomizeDialog';
import { ProfileDialog } from '../profile/ProfileDialog';
import { useSession } from '../session/session';
import { isAdministrator } from './administrators';
import { OfflineNotice } from './OfflineNotice';
import { closeCustomize, closeProfile, useOverlays } from './overlays';
import { ReadCounter } from './ReadCounter';

/** Always above the routes: the offline notice, the app's dialogs and, for the administrator, the read counter. */
export function OverlayHost() {
  const overlays = useOverlays();
  const { user } = useSession();

  // A profile dialog belongs to the learner who opened it.
  useEffect(() => {
    if (!user) closeProfile();
  }, [user]);

  return (
    <>
      <OfflineNotice />
      {overlays.customizeOpen && <CustomizeDialog onClose={closeCustomize} />}
      {overlays.profileUid && user && <ProfileDialog uid={overlays.profileUid} onClose={closeProfile} />}
      {isAdministrator(user) && <ReadCounter />}
    </>
  );
}
