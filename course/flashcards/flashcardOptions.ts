// The flashcard options, kept on this device: each one saved to its own key as it changes, with
// the older keys read once for the values they held.
import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

export type RomanizationSide = 'front' | 'back';

export interface FlashcardOptions {
  romanizationSide: RomanizationSide;
  showRomanization: boolean;
  autoPlayAudio: boolean;
  writeMode: boolean;
  showShortcuts: boolean;
}

export interface FlashcardOptionsStore extends Store<FlashcardOptions> {
  set<K extends keyof FlashcardOptions>(option: K, value: FlashcardOptions[K]): void;
}

const KEYS: Readonly<Record<keyof FlashcardOptions, string>> = {
  romanizationSide: SETTINGS_KEYS.FLASHCARDS_ROMANIZATION_SIDE,
  showRomanization: SETTINGS_KEYS.FLASHCARDS_SHOW_ROMANIZATION,
  autoPlayAudio: SETTINGS_KEYS.FLASHCARDS_AUTO_PLAY_AUDIO,
  writeMode: SETTINGS_KEYS.FLASHCARDS_WRITE_MODE,
  showShortcuts: SETTINGS_KEYS.FLASHCARDS_SHOW_SHORTCUTS,
};

export function readFlashcardOptions(settings: SettingsStore): FlashcardOptions {
  const flag = (key: string) => {
    const value = settings.getJson(key);
    return typeof value === 'boolean' ? value : undefined;
  };
  const side = settings.getJson(KEYS.romanizationSide);
  const phoneticOnFront = flag(SETTINGS_KEYS.FLASHCARDS_SHOW_PHONETIC_ON_FRONT_V1) ?? flag(SETTINGS_KEYS.FLASHCARDS_SHOW_PHONETIC_ON_FRONT);
  return {
    romanizationSide: side === 'front' || side === 'back' ? side : phoneticOnFront === false ? 'back' : 'front',
    showRomanization: flag(KEYS.showRomanization) ?? true,
    autoPlayAudio: flag(KEYS.autoPlayAudio) ?? flag(SETTINGS_KEYS.FLASHCARDS_AUTO_PLAY_AUDIO_LEGACY) ?? true,
    writeMode: flag(KEYS.writeMode) ?? false,
    showShortcuts: flag(KEYS.showShortcuts) ?? true,
  };
}

export function createFlashcardOptions(settings: SettingsStore): FlashcardOptionsStore {
  const store = createStore(readFlashcardOptions(settings));
  return {
    getState: store.getState,
    subscribe: store.subscribe,
    set(option, value) {
      settings.setJson(KEYS[option], value);
      store.update({ [option]: value } as Partial<FlashcardOptions>);
    },
  };
}
