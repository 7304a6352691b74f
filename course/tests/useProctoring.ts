// The rules a test runs under in the window: full screen while it runs, leaving the window ends
// it, and the system back action comes to the test first. Whichever way the test ends, full
// screen and the extra history entry are cleaned up.
import { useCallback, useEffect, useRef } from 'react';
import { useLocation, useNavigate } from 'react-router';

/** A blur this short (a full-screen switch refocusing the window) is not leaving. */
const LEAVE_CONFIRM_MS = 150;

export function enterFullScreen(): void {
  document.documentElement.requestFullscreen?.().catch(() => undefined);
}

export function leaveFullScreen(): void {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => undefined);
}

/** While `watching`, calls `onLeave` once when the window loses focus or is hidden. */
export function useLeaveWindowWatch(watching: boolean, onLeave: () => void): void {
  const leave = useRef(onLeave);
  leave.current = onLeave;
  useEffect(() => {
    if (!watching) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let fired = false;
    const fire = () => {
      if (fired) return;
      fired = true;
      leaveFullScreen();
      leave.current();
    };
    const onBlur = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        if (!document.hasFocus() || document.visibilityState === 'hidden') fire();
      }, LEAVE_CONFIRM_MS);
    };
    const onVisibility = () => {
      if (document.visibilityState === 'hidden') fire();
    };
    window.addEventListener('blur', onBlur);
    document.addEventListener('visibilitychange', onVisibility);
    return () => {
      clearTimeout(timer);
      window.removeEventListener('blur', onBlur);
      document.removeEventListener('visibilitychange', onVisibility);
    };
  }, [watching]);
}

interface GuardState {
  testGuard?: true;
}

/**
 * Pushes one history entry when the test opens, so that back comes to `onBack` first. Returns
 * `leave(then)`, which removes that entry (if it is still there) before running `then`.
 */
export function useBackGuard(onBack: () => void): (then: () => void) => void {
  const navigate = useNavigate();
  const location = useLocation();
  const guarded = (location.state as GuardState | null)?.testGuard === true;
  const back = useRef(onBack);
  back.current = onBack;
  const armed = useRef(false);
  const leaving = useRef<(() => void) | null>(null);
  const pushed = useRef(false);
  const here = location.pathname + location.search;

  // Once, when the test opens.
  useEffect(() => {
    if (pushed.current || guarded) return;
    pushed.current = true;
    navigate(here, { state: { testGuard: true } satisfies GuardState });
  }, [guarded, here, navigate]);

  useEffect(() => {
    if (guarded) {
      armed.current = true;
      return;
    }
    if (!armed.current) return;
    armed.current = false;
    const then = leaving.current;
    leaving.current = null;
    if (then) then();
    else back.current();
  }, [guarded]);

  useEffect(() => leaveFullScreen, []);

  return useCallback(
    (then: () => void) => {
      leaveFullScreen();
      if (armed.current) {
        leaving.current = then;
        navigate(-1);
      } else {
        then();
      }
    },
    [navigate],
  );
}

/** Puts the guard entry back after the learner chose to stay. */
export function useRearmBackGuard(): () => void {
  const navigate = useNavigate();
  const location = useLocation();
  return useCallback(() => navigate(location.pathname + location.search, { state: { testGuard: true } satisfies GuardState }), [navigate, location.pathname, location.search]);
}
