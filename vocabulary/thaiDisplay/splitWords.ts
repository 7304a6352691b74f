// "Split Words": whether the readers show the gaps the word breaker found. Shared by the story
// reader and the culture player; absent means off.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

export function getSplitWords(settings: SettingsStore): boolean {
  return settings.getRaw(SETTINGS_KEYS.SPLIT_WORDS) === 'true';
}

export function setSplitWords(settings: SettingsStore, on: boolean): void {
  settings.setRaw(SETTINGS_KEYS.SPLIT_WORDS, String(on));
}
