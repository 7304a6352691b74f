import { serviceKey } from '../../base/services/registry';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import type { AppearanceService } from './appearanceService';
import type { AccentUnlock } from './accentUnlock';

export const APPEARANCE = serviceKey<AppearanceService>('appearance');
export const ACCENT_UNLOCK = serviceKey<AccentUnlock>('accentUnlock');

/** The appearance service, re-rendering the screen on every change of appearance. */
export function useAppearance(): AppearanceService {
  const appearance = useService(APPEARANCE);
  useStore(appearance);
  return appearance;
}
