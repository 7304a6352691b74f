import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

/** The learner's choice to mute the interface sounds (word and speech audio still play). */
export interface SoundSetting extends Store<boolean> {
  isSoundMuted(): boolean;
  /** Flips the flag, stores it and resolves the new value. */
  toggleSoundMuted(): boolean;
}

export function createSoundSetting(settings: SettingsStore): SoundSetting {
  const stored = () => settings.getRaw(SETTINGS_KEYS.SOUND_MUTED) === 'true';
  const muted = createStore(stored());
  return {
    getState: muted.getState,
    subscribe: muted.subscribe,
    isSoundMuted: muted.getState,
    toggleSoundMuted() {
      const next = !muted.getState();
      // The store never throws: storage it cannot write is skipped, and the flag stays as stored.
      settings.setRaw(SETTINGS_KEYS.SOUND_MUTED, String(next));
      muted.setState(stored());
      return next;
    },
  };
}
