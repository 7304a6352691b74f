import { lazy, Suspense, useEffect, useMemo, type ComponentType, type LazyExoticComponent, type ReactNode } from 'react';
import { Navigate, useLocation, useNavigate } from 'react-router';
import { authModeQuery } from '../../base/routes/queryParams';
import { PATHS, type ScreenProps } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { CONTENT_WARM_UP } from '../boot/contentWarmUp';
import { SESSION, useSession } from '../../learner';
import { ConnectionErrorScreen, ProfileErrorScreen } from '../frame/SessionErrorScreens';
import { Splash } from '../frame/Splash';
import { saveProgressStep } from '../onboarding/progress';
import { SignInScreen } from '../session/SignInScreen';
import { anonymousDecision, authDecision, rootDecision, signedInDecision, type Decision } from './routeDecisions';
import { matchRoute, type RouteGuard } from './routeTable';
import { loadNotReadyScreen, SCREEN_MODULES } from './screens';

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
    case 'newAccount':
      return <NewAccountRoute />;
    case 'blank':
      return null;
    case 'continue':
      return <>{children}</>;
  }
}

/** A new account goes on with onboarding from its "reason" step. */
function NewAccountRoute() {
  const navigate = useNavigate();
  const settings = useService(SETTINGS);
  useEffect(() => {
    saveProgressStep(settings, 'reason');
    navigate(PATHS.onboarding, { replace: true });
  }, [navigate, settings]);
  return <Splash />;
}

function RootRedirect() {
  const session = useService(SESSION);
  return <Decided decision={rootDecision(useSession(), session.hasOpenedApp())} />;
}

function WelcomeRedirect() {
  return <Navigate to={PATHS.onboarding} replace />;
}

function SignInRoute({ query }: ScreenProps) {
  const navigate = useNavigate();
  const settings = useService(SETTINGS);
  return (
    <SignInScreen
      mode={authModeQuery(query)}
      onModeChange={(mode) => navigate(`${PATHS.auth}?mode=${mode}`, { replace: true })}
      onBack={() => {
        saveProgressStep(settings, 'landing');
        navigate(PATHS.onboarding, { replace: true });
      }}
    />
  );
}

/** The frame's own screens; every other one is a module loaded on demand. */
const FRAME_SCREENS: Readonly<Record<string, ComponentType<ScreenProps>>> = { RootRedirect, WelcomeRedirect, SignInRoute };
/** Screens that only send the learner on: the first screen is the one they lead to. */
const REDIRECTS: ReadonlySet<string> = new Set(['RootRedirect', 'WelcomeRedirect']);

const lazyScreens = new Map<string, LazyExoticComponent<ComponentType<ScreenProps>>>();

function screenFor(name: string): ComponentType<ScreenProps> {
  const own = FRAME_SCREENS[name];
  if (own) return own;
  const key = SCREEN_MODULES[name] ? name : 'NotReadyScreen';
  let screen = lazyScreens.get(key);
  if (!screen) lazyScreens.set(key, (screen = lazy(SCREEN_MODULES[name] ?? loadNotReadyScreen)));
  return screen;
}

/** The route's guard, recomputed on every change of session state. */
function Guarded({ guard, children }: { guard: RouteGuard; children: ReactNode }) {
  const session = useSession();
  switch (guard) {
    case 'none':
      return <>{children}</>;
    case 'anonymous':
      return <Decided decision={anonymousDecision(session)}>{children}</Decided>;
    case 'auth':
      return <Decided decision={authDecision(session)}>{children}</Decided>;
    case 'signedIn':
      return <Decided decision={signedInDecision(session)}>{children}</Decided>;
  }
}

/** Rendered with a screen, so the content warm-up waits until the first screen is up. */
function StartContentWarmUp() {
  const warmUp = useService(CONTENT_WARM_UP);
  useEffect(() => warmUp.start(), [warmUp]);
  return null;
}

/** The route table: every address leads to one screen, with its parameters; an unknown one to "/". */
export function AppRoutes() {
  const { pathname, search } = useLocation();
  const query = useMemo(() => new URLSearchParams(search), [search]);
  const match = matchRoute(pathname);
  if (!match) return <Navigate to={PATHS.root} replace />;
  const Screen = screenFor(match.route.screen);
  return (
    <Guarded guard={match.route.guard}>
      {/* Blank while a screen module loads. */}
      <Suspense fallback={null}>
        <Screen params={match.params} query={query} />
        {!REDIRECTS.has(match.route.screen) && <StartContentWarmUp />}
      </Suspense>
    </Guarded>
  );
}
