import { lazy, Suspense, useEffect, type ComponentType, type LazyExoticComponent, type ReactNode } from 'react';
import { Navigate, useLocation, useNavigate } from 'react-router';
import { ConnectionErrorScreen, ProfileErrorScreen } from '../frame/SessionErrorScreens';
import { Splash } from '../frame/Splash';
import { useLearnerServices } from '../frame/learnerServices';
import { settings } from '../../base/settings/settingsStore';
import { SignInScreen } from '../session/SignInScreen';
import { startSessionService, useSession } from '../session/session';
import { saveProgressStep } from '../../planning/onboarding/progress';
import { authModeQuery } from '../../base/routes/queryParams';
import { anonymousDecision, authDecision, rootDecision, signedInDecision, type Decision } from './routeDecisions';
import { matchRoute, PATHS } from './routeTable';

type ScreenModule = () => Promise<{ default: ComponentType }>;

/** Signed-in screens by name, loaded on demand; screens not built yet show the placeholder. */
const SCREEN_MODULES: Readonly<Record<string, ScreenModule>> = {};
const loadPlaceholder: ScreenModule = () => import('../frame/NotReadyScreen');
// Its own build entry too, so that the start page can preload it for a first visit.
const OnboardingRoute = lazy(() => import('../../planning/onboarding/onboardingEntry'));
const lazyScreens = new Map<string, LazyExoticComponent<ComponentType>>();

function screenFor(name: string): LazyExoticComponent<ComponentType> {
  const load = SCREEN_MODULES[name] ?? loadPlaceholder;
  const key = SCREEN_MODULES[name] ? name : 'placeholder';
  let screen = lazyScreens.get(key);
  if (!screen) lazyScreens.set(key, (screen = lazy(load)));
  return screen;
}

/** What a route decision shows when it does not continue to the route's own screen. */
function Decided({ decision, children }: { decision: Decision; children?: ReactNode }) {
  switch (decision.kind) {
    case 'redirect':
      return <Navigate to={decision.to} replace />;
    case 'splash':
      return <Splash />;
    case 'connectionError':
      return <ConnectionErrorScreen />;
    case 'profileError':
      return <ProfileErrorScreen />;
    case 'blank':
      return null;
    default:
      return <>{children}</>;
  }
}

function RootRoute() {
  const session = useSession();
  return <Decided decision={rootDecision(session, startSessionService().hasOpenedApp())} />;
}

function WelcomeRoute() {
  return (
    <Decided decision={anonymousDecision(useSession())}>
      <Navigate to={PATHS.onboarding} replace />
    </Decided>
  );
}

/** A new account goes on with onboarding from its "reason" step. */
function NewAccountRoute() {
  const navigate = useNavigate();
  useEffect(() => {
    saveProgressStep(settings, 'reason');
    navigate(PATHS.onboarding, { replace: true });
  }, [navigate]);
  return <Splash />;
}

function AuthRoute() {
  const decision = authDecision(useSession());
  const navigate = useNavigate();
  const location = useLocation();
  if (decision.kind === 'newAccount') return <NewAccountRoute />;
  return (
    <Decided decision={decision}>
      <SignInScreen
        mode={authModeQuery(new URLSearchParams(location.search))}
        onModeChange={(mode) => navigate(`${PATHS.auth}?mode=${mode}`, { replace: true })}
        onBack={() => {
          saveProgressStep(settings, 'landing');
          navigate(PATHS.onboarding, { replace: true });
        }}
      />
    </Decided>
  );
}

/** Session guard, onboarding guard, then the learner-wide services and the screen (blank while its module loads). */
function SignedInAppRoute({ screen }: { screen: string }) {
  const session = useSession();
  const decision = signedInDecision(session);
  useLearnerServices(decision.kind === 'continue' ? (session.user?.uid ?? null) : null);
  const Screen = screenFor(screen);
  return (
    <Decided decision={decision}>
      <Suspense fallback={null}>
        <Screen />
      </Suspense>
    </Decided>
  );
}

/** The route table: every address leads to one screen, and an unknown one to "/". */
export function AppRoutes() {
  const { pathname } = useLocation();
  const match = matchRoute(pathname);
  if (!match) return <Navigate to={PATHS.root} replace />;
  switch (match.route.screen) {
    case 'rootRedirect':
      return <RootRoute />;
    case 'welcome':
      return <WelcomeRoute />;
    case 'auth':
      return <AuthRoute />;
    case 'onboarding':
      return (
        <Suspense fallback={null}>
          <OnboardingRoute />
        </Suspense>
      );
    case 'install':
      // The desktop program has nothing to install: its route only guards.
      return <SignedInAppRoute screen="InstallRoute" />;
    default:
      return <SignedInAppRoute screen={match.route.screen} />;
  }
}
