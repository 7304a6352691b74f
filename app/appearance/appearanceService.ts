import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { DEFAULT_ACCENT, isAccentId, type AccentId } from './accents';
import { applyAppearance, resolvedDarkMode, THEME_MODES, type Appearance, type ThemeMode } from './tokens';

export interface AppearanceService extends Store<Appearance> {
  currentTheme(): AccentId;
  /** Ignores ids that are not in the accent table. */
  setTheme(id: string): void;
  isModernThai(): boolean;
  toggleModernThai(): void;
  setModernThai(modern: boolean): void;
  themeMode(): ThemeMode;
  setThemeMode(mode: string): void;
  resolvedDarkMode(): boolean;
  /** Stops following the system preference. */
  dispose(): void;
}

const isThemeMode = (value: unknown): value is ThemeMode => THEME_MODES.includes(value as ThemeMode);

/** The stored appearance; a value outside its allowed set counts as absent. */
export function readStoredAppearance(settings: SettingsStore): Omit<Appearance, 'systemPrefersDark'> {
  const accent = settings.getRaw(SETTINGS_KEYS.THEME);
  const mode = settings.getRaw(SETTINGS_KEYS.THEME_MODE);
  return {
    accent: isAccentId(accent) ? accent : DEFAULT_ACCENT,
    mode: isThemeMode(mode) ? mode : 'dark',
    modernThai: settings.getRaw(SETTINGS_KEYS.MODERN_FONT) === 'true',
  };
}

interface Dependencies {
  settings: SettingsStore;
  /** The system's colour-scheme query, followed live. */
  systemQuery: MediaQueryList;
  doc?: Document;
}

/**
 * The learner's appearance on this device. Every change is applied to the page and stored
 * (raw strings, as the start page reads them before the first paint).
 */
export function createAppearanceService({ settings, systemQuery, doc = document }: Dependencies): AppearanceService {
  const store = createStore<Appearance>({ ...readStoredAppearance(settings), systemPrefersDark: systemQuery.matches });
  const state = store.getState;

  const commit = (next: Appearance) => {
    applyAppearance(next, doc);
    settings.setRaw(SETTINGS_KEYS.THEME, next.accent);
    settings.setRaw(SETTINGS_KEYS.THEME_MODE, next.mode);
    settings.setRaw(SETTINGS_KEYS.MODERN_FONT, String(next.modernThai));
    store.setState(next);
  };

  // Outside "system" mode the preference is only remembered: the page does not change.
  const onSystemChange = (event: MediaQueryListEvent) => commit({ ...state(), systemPrefersDark: event.matches });
  systemQuery.addEventListener('change', onSystemChange);
  commit(state());

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    currentTheme: () => state().accent,
    setTheme(id) {
      if (isAccentId(id)) commit({ ...state(), accent: id });
    },
    isModernThai: () => state().modernThai,
    toggleModernThai: () => commit({ ...state(), modernThai: !state().modernThai }),
    setModernThai: (modern) => commit({ ...state(), modernThai: modern }),
    themeMode: () => state().mode,
    setThemeMode(mode) {
      if (isThemeMode(mode)) commit({ ...state(), mode });
    },
    resolvedDarkMode: () => resolvedDarkMode(state()),
    dispose: () => systemQuery.removeEventListener('change', onSystemChange),
  };
}
