// The Chinese speaker's pronunciation preference, kept on the device. The older flag
// "zhuyinEnabled" is still written beside it and read when the newer key holds nothing valid.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

export const CHINESE_DISPLAY_MODES = ['off', 'zhuyin', 'hanzi'] as const;
export type ChineseDisplayMode = (typeof CHINESE_DISPLAY_MODES)[number];

const isMode = (value: string | null): value is ChineseDisplayMode => CHINESE_DISPLAY_MODES.includes(value as ChineseDisplayMode);

export function getChineseDisplayMode(settings: SettingsStore): ChineseDisplayMode {
  const stored = settings.getRaw(SETTINGS_KEYS.CHINESE_DISPLAY_MODE);
  if (isMode(stored)) return stored;
  return settings.getRaw(SETTINGS_KEYS.ZHUYIN_ENABLED) === 'true' ? 'zhuyin' : 'off';
}

/** Stores the mode; the settings store already passes over storage that refuses the write. */
export function setChineseDisplayMode(settings: SettingsStore, mode: ChineseDisplayMode): void {
  settings.setRaw(SETTINGS_KEYS.CHINESE_DISPLAY_MODE, mode);
  settings.setRaw(SETTINGS_KEYS.ZHUYIN_ENABLED, String(mode === 'zhuyin'));
}

export function isZhuyinMode(settings: SettingsStore): boolean {
  return getChineseDisplayMode(settings) === 'zhuyin';
}

/** The guide the preference asks for when it exists, else the romanization. */
export function pickChinesePhonetic(preference: ChineseDisplayMode, romanization: string, zhuyin?: string, hanzi?: string): string {
  if (preference === 'hanzi' && hanzi) return hanzi;
  if (preference === 'zhuyin' && zhuyin) return zhuyin;
  return romanization;
}
