// The settings the global search can open, as far as their screens and dialogs exist. Progress,
// the review lesson and restarting onboarding join when they land.
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { openOutside } from '../../base/ui/ExternalLink';
import { PATHS } from '../../base/routes/paths';
import type { SessionService } from '../../learner';
import type { SettingActions } from '../../vocabulary/search';
import type { FrameNavigation } from './frameNavigation';
import type { Overlays } from './overlays';

export function searchSettingActions(overlays: Overlays, session: Pick<SessionService, 'getState'>, navigation: Pick<FrameNavigation, 'go'>): SettingActions {
  const openProfile = () => {
    const uid = session.getState().user?.uid;
    if (uid) overlays.openProfile(uid);
  };
  const { privacyPolicyUrl, termsUrl } = BUILD_CONFIG;
  return {
    'edit-profile': openProfile,
    'theme-customizer': overlays.openCustomize,
    'my-vocabulary': () => navigation.go(PATHS.vocabulary),
    'add-custom-word': overlays.openAddWords,
    // The export is offered in the profile dialog, with its notices.
    'export-data': openProfile,
    ...(privacyPolicyUrl && { 'privacy-policy': () => openOutside(privacyPolicyUrl) }),
    ...(termsUrl && { 'terms-of-service': () => openOutside(termsUrl) }),
  };
}
