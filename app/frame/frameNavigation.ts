// Address changes asked for outside the screens, such as a setting opened from the search: the
// router's own navigate, lent by the overlay host while the routes are mounted.
import { serviceKey } from '../../base/services/registry';

export interface FrameNavigation {
  /** Opens the address; before the routes are mounted nothing happens. */
  go(path: string): void;
  /** The router lends its navigate; the returned function takes it back. */
  attach(navigate: (path: string) => void): () => void;
}

export const FRAME_NAVIGATION = serviceKey<FrameNavigation>('frameNavigation');

export function createFrameNavigation(): FrameNavigation {
  let navigate: ((path: string) => void) | null = null;
  return {
    go: (path) => navigate?.(path),
    attach(lent) {
      navigate = lent;
      return () => {
        if (navigate === lent) navigate = null;
      };
    },
  };
}
