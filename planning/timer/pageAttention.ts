// Whether the learner is in front of the app: the window is shown and has the keyboard focus.
// The web engine reports both natively (blur/focus, visibilitychange, pagehide/pageshow).

export interface PageAttention {
  /** The page is shown: not minimised, hidden or on another workspace. */
  visible(): boolean;
  /** Calls `change(false)` when the learner leaves the window and `change(true)` when they return. */
  watch(change: (attending: boolean) => void): () => void;
}

export function windowAttention(win: Window): PageAttention {
  const visible = () => win.document.visibilityState === 'visible';
  return {
    visible,
    watch(change) {
      const leave = () => change(false);
      const enter = () => change(true);
      const visibility = () => change(visible());
      const shown = () => {
        if (visible()) change(true);
      };
      win.addEventListener('blur', leave);
      win.addEventListener('focus', enter);
      win.addEventListener('pagehide', leave);
      win.addEventListener('pageshow', shown);
      win.document.addEventListener('visibilitychange', visibility);
      return () => {
        win.removeEventListener('blur', leave);
        win.removeEventListener('focus', enter);
        win.removeEventListener('pagehide', leave);
        win.removeEventListener('pageshow', shown);
        win.document.removeEventListener('visibilitychange', visibility);
      };
    },
  };
}
