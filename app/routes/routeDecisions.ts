// The route decisions that follow the session: recomputed on every change of session state.
import { PATHS, SIGN_IN_PATH } from '../../base/routes/paths';

export interface RouteSession {
  readonly user: object | null;
  readonly userProfile: { readonly hasCompletedOnboardingV2?: boolean } | null;
  readonly loading: boolean;
  readonly profileLoadError: boolean;
  readonly authHint: boolean;
  readonly authInitError: boolean;
}

export type Decision =
  | { readonly kind: 'redirect'; readonly to: string }
  | { readonly kind: 'blank' }
  | { readonly kind: 'splash' }
  | { readonly kind: 'continue' }
  | { readonly kind: 'connectionError' }
  | { readonly kind: 'profileError' }
  /** "/auth" for a new account: onboarding goes on from its "reason" step. */
  | { readonly kind: 'newAccount' };

const redirect = (to: string): Decision => ({ kind: 'redirect', to });
const CONTINUE: Decision = { kind: 'continue' };
const SPLASH: Decision = { kind: 'splash' };

/** Where a signed-in learner goes: home once onboarding is finished (the desktop never sends anyone to install). */
export function postSignInDestination(session: RouteSession): string {
  if (session.userProfile?.hasCompletedOnboardingV2 === true) return PATHS.home;
  // Without a profile because it failed to load, home's session guard shows the profile error:
  // onboarding would offer to create a profile that already exists.
  if (!session.userProfile && session.profileLoadError) return PATHS.home;
  return PATHS.onboarding;
}

/** "/": a blank page while a returning learner's session loads, else where the session says. */
export function rootDecision(session: RouteSession, hasOpenedApp: boolean): Decision {
  if (session.loading) return hasOpenedApp || session.authHint ? { kind: 'blank' } : redirect(PATHS.onboarding);
  if (session.user) return redirect(postSignInDestination(session));
  return redirect(hasOpenedApp ? SIGN_IN_PATH : PATHS.onboarding);
}

/** "/welcome": signed-in learners go on; everyone else continues to onboarding. */
export function anonymousDecision(session: RouteSession): Decision {
  if (session.loading) return session.authHint || session.user ? SPLASH : CONTINUE;
  return session.user ? redirect(postSignInDestination(session)) : CONTINUE;
}

/** "/auth": the sign-in screen only while nobody is signed in. */
export function authDecision(session: RouteSession): Decision {
  if (session.loading && (session.authHint || session.user)) return SPLASH;
  if (!session.user) return CONTINUE;
  if (session.userProfile) return redirect(postSignInDestination(session));
  if (session.profileLoadError) return redirect(PATHS.home);
  return { kind: 'newAccount' };
}

/** The session guard of every signed-in screen. */
export function sessionGuardDecision(session: RouteSession): Decision {
  if (session.authInitError) return { kind: 'connectionError' };
  if (session.loading) return SPLASH;
  if (session.user && session.userProfile) return CONTINUE;
  if (session.user && session.profileLoadError) return { kind: 'profileError' };
  return redirect(SIGN_IN_PATH);
}

/** The onboarding guard: only a finished onboarding continues. */
export function onboardingGuardDecision(session: RouteSession): Decision {
  return session.userProfile?.hasCompletedOnboardingV2 === true ? CONTINUE : redirect(PATHS.onboarding);
}

/** Session guard, then onboarding guard, as the signed-in wrapper and the install route apply them. */
export function signedInDecision(session: RouteSession): Decision {
  const first = sessionGuardDecision(session);
  return first.kind === 'continue' ? onboardingGuardDecision(session) : first;
}
