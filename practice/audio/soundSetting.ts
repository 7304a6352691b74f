import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

/** The learner's choice to mute the interface sounds (word and speech audio still play). */
export interface SoundSetting {
  isSoundMuted(): boolean;
  /** Flips the flag, stores it and resolves the new value. */
  toggleSoundMuted(): boolean;
  subscribe(listener: () => void): () => void;
}

export function createSoundSetting(store: SettingsStore): SoundSetting {
  const listeners = new Set<() => void>();
  const isSoundMuted = () => store.getRaw(SETTINGS_KEYS.SOUND_MUTED) === 'true';
  return {
    isSoundMuted,
    toggleSoundMuted() {
      const muted = !isSoundMuted();
      // The store never throws: storage it cannot write is skipped.
      store.setRaw(SETTINGS_KEYS.SOUND_MUTED, String(muted));
      for (const listener of [...listeners]) listener();
      return muted;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
