// The home route: the home screen with the frame's dialogs and account actions.
import { useNavigate } from 'react-router';
import { PATHS, SIGN_IN_PATH } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { SESSION, useSession } from '../../learner';
import { HomeScreen, type HomeActions } from '../../planning/home';
import { OVERLAYS } from '../frame/overlays';
import { clearProgress } from '../onboarding/progress';

export default function HomeRoute() {
  const overlays = useService(OVERLAYS);
  const session = useService(SESSION);
  const settings = useService(SETTINGS);
  const navigate = useNavigate();
  const { user } = useSession();
  const actions: HomeActions = {
    openProfile: () => {
      if (user) overlays.openProfile(user.uid);
    },
    openCustomize: overlays.openCustomize,
    openAddWords: overlays.openAddWords,
    openProgress: overlays.openProgress,
    restartOnboarding: () => {
      clearProgress(settings);
      navigate(PATHS.onboarding);
    },
    logOut: () =>
      void session.signOut().then(
        () => navigate(SIGN_IN_PATH, { replace: true }),
        (error: unknown) => console.warn('[Home] Sign-out failed:', error),
      ),
  };
  return <HomeScreen actions={actions} />;
}
