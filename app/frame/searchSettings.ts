// What each setting found by the global search opens.
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { openOutside } from '../../base/ui/ExternalLink';
import { PATHS } from '../../base/routes/paths';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { SessionService } from '../../learner';
import type { SettingActions } from '../../vocabulary/search';
import { clearProgress } from '../onboarding/progress';
import type { FrameNavigation } from './frameNavigation';
import type { Overlays } from './overlays';

export function searchSettingActions(
  overlays: Overlays,
  session: Pick<SessionService, 'getState'>,
  navigation: Pick<FrameNavigation, 'go'>,
  settings: SettingsStore,
): SettingActions {
  const openProfile = () => {
    const uid = session.getState().user?.uid;
    if (uid) overlays.openProfile(uid);
  };
  const { privacyPolicyUrl, termsUrl } = BUILD_CONFIG;
  return {
    'edit-profile': openProfile,
    'theme-customizer': overlays.openCustomize,
    'my-progress': overlays.openProgress,
    'my-vocabulary': () => navigation.go(PATHS.vocabulary),
    'add-custom-word': overlays.openAddWords,
    'review-lesson': () => navigation.go(PATHS.review),
    // The export is offered in the profile dialog, with its notices.
    'export-data': openProfile,
    ...(privacyPolicyUrl && { 'privacy-policy': () => openOutside(privacyPolicyUrl) }),
    ...(termsUrl && { 'terms-of-service': () => openOutside(termsUrl) }),
    'restart-onboarding': () => {
      clearProgress(settings);
      navigation.go(PATHS.onboarding);
    },
  };
}
