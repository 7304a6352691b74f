import { useEffect, useState, useSyncExternalStore } from 'react';
import { nativeSpeakerPlayer, soundSetting, type NativeSpeakerPlayer, type NativeSpeakerState } from './index';

/** Whether the interface sounds are muted, following every change. */
export function useSoundMuted(): boolean {
  return useSyncExternalStore(soundSetting.subscribe, soundSetting.isSoundMuted);
}

/** A native-speaker player owned by the calling screen: it stops when the screen closes. */
export function useNativeSpeakerPlayer(): NativeSpeakerState & Pick<NativeSpeakerPlayer, 'toggle' | 'stop'> {
  const [player] = useState(() => nativeSpeakerPlayer());
  useEffect(() => () => player.stop(), [player]);
  const state = useSyncExternalStore(player.subscribe, player.getState);
  return { ...state, toggle: player.toggle, stop: player.stop };
}
