// The home route: the home screen with the frame's dialogs and account actions.
import { useService } from '../../base/services/ServicesProvider';
import { SESSION, useSession } from '../../learner';
import { HomeScreen, type HomeActions } from '../../planning/home';
import { OVERLAYS } from '../frame/overlays';

export default function HomeRoute() {
  const overlays = useService(OVERLAYS);
  const session = useService(SESSION);
  const { user } = useSession();
  const actions: HomeActions = {
    openProfile: () => user && overlays.openProfile(user.uid),
    openCustomize: overlays.openCustomize,
    openAddWords: overlays.openAddWords,
    logOut: () => void session.signOut().catch((error: unknown) => console.warn('[Home] Sign-out failed:', error)),
  };
  return <HomeScreen actions={actions} />;
}
