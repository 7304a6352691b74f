// The settings the global search can open, as far as their screens and dialogs exist. Progress,
// My Dictionary, adding a word, the review lesson and restarting onboarding join when they land.
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { openOutside } from '../../base/ui/ExternalLink';
import type { SessionService } from '../../learner';
import type { SettingActions } from '../../vocabulary/search';
import type { Overlays } from './overlays';

export function searchSettingActions(overlays: Overlays, session: Pick<SessionService, 'getState'>): SettingActions {
  const openProfile = () => {
    const uid = session.getState().user?.uid;
    if (uid) overlays.openProfile(uid);
  };
  const { privacyPolicyUrl, termsUrl } = BUILD_CONFIG;
  return {
    'edit-profile': openProfile,
    'theme-customizer': overlays.openCustomize,
    // The export is offered in the profile dialog, with its notices.
    'export-data': openProfile,
    ...(privacyPolicyUrl && { 'privacy-policy': () => openOutside(privacyPolicyUrl) }),
    ...(termsUrl && { 'terms-of-service': () => openOutside(termsUrl) }),
  };
}
