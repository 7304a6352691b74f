// The display mode of a screen that offers a choice: the learner's default until they pick one,
// and their pick for as long as the screen lives while the language still offers it.
import { useMemo, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { useSession } from '../../learner';
import { getChineseDisplayMode } from './chineseDisplay';
import { defaultDisplayMode, displayModesFor, shownDisplayMode, type ThaiDisplayMode } from './displayModes';

export interface DisplayModeChoice {
  mode: ThaiDisplayMode;
  /** The modes of the interface language; a selector is shown only when there are several. */
  offered: readonly ThaiDisplayMode[];
  choose(mode: ThaiDisplayMode): void;
}

/** The learner's default mode in the interface language. */
export function useDefaultDisplayMode(): ThaiDisplayMode {
  const { languageCode } = useStrings();
  const { userProfile } = useSession();
  const settings = useService(SETTINGS);
  return defaultDisplayMode(languageCode, userProfile, getChineseDisplayMode(settings));
}

export function useDisplayModeChoice(): DisplayModeChoice {
  const { languageCode } = useStrings();
  const offered = useMemo(() => displayModesFor(languageCode), [languageCode]);
  const fallback = useDefaultDisplayMode();
  const [explicit, choose] = useState<ThaiDisplayMode | null>(null);
  return { mode: shownDisplayMode(offered, explicit, fallback), offered, choose };
}
