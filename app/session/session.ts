// The application's session service and the hook screens read it through.
import { useSyncExternalStore } from 'react';
import { getCloud } from '../../cloud';
import { checkStreakOnSignIn } from '../../community/points/signInStreakCheck';
import { desktopBridge } from '../../utils/desktopShell';
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { userProfileService } from '../profile/profiles';
import { settings } from '../../base/settings/settingsStore';
import { connectivity } from '../../base/shell/connectivity';
import { browserRoundTrip } from './desktopSignIn';
import { createProfileCache } from './profileCache';
import { createSessionService, type SessionService, type SessionState, type SignInProvider } from './sessionService';

function browserSignIn(): ((provider: SignInProvider) => Promise<string>) | undefined {
  const bridge = desktopBridge();
  const signInPageUrl = BUILD_CONFIG.signInPageUrl;
  if (!bridge || !signInPageUrl) return undefined;
  return (provider) =>
    browserRoundTrip(provider, {
      bridge,
      signInPageUrl,
      language: () => document.documentElement.dataset.appLanguage ?? 'en',
      onWindowFocus: (handler) => {
        window.addEventListener('focus', handler);
        return () => window.removeEventListener('focus', handler);
      },
    });
}

let service: SessionService | null = null;

/** Starts the session once: it restores the account and loads the learner's profile. */
export function startSessionService(): SessionService {
  service ??= createSessionService({
    cloud: getCloud,
    profiles: userProfileService(),
    cache: createProfileCache(settings),
    settings,
    cookies: () => document.cookie,
    isOnline: () => connectivity().isOnline(),
    browserSignIn: browserSignIn(),
    afterProfileLoad: async (profile) => {
      checkStreakOnSignIn(profile.uid, profile);
      return false;
    },
  });
  return service;
}

/** The session state, re-rendering on every change. */
export function useSession(): SessionState {
  const session = startSessionService();
  return useSyncExternalStore(session.subscribe, session.getState);
}
