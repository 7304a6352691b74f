import { useEffect, useState } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { AUDIO } from './audioServices';
import type { NativeSpeakerPlayer, NativeSpeakerState } from './nativeSpeakerPlayer';

/** Whether the interface sounds are muted, following every change. */
export function useSoundMuted(): boolean {
  const { soundSetting } = useService(AUDIO);
  return useStore(soundSetting);
}

/** A native-speaker player owned by the calling screen: it stops when the screen closes. */
export function useNativeSpeakerPlayer(): NativeSpeakerState & Pick<NativeSpeakerPlayer, 'toggle' | 'stop'> {
  const audio = useService(AUDIO);
  const [player] = useState(() => audio.nativeSpeakerPlayer());
  useEffect(() => () => player.stop(), [player]);
  const state = useStore(player);
  return { ...state, toggle: player.toggle, stop: player.stop };
}
