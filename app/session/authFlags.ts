import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';

/** The two flags kept in local storage and in a cookie of the same name, so the start page can read them early. */
export type DualFlag = typeof SETTINGS_KEYS.AUTH_HINT | typeof SETTINGS_KEYS.HAS_OPENED_APP;

export function cookieValue(cookies: string, name: string): string | null {
  for (const part of cookies.split(';')) {
    const [key, ...rest] = part.trim().split('=');
    try {
      if (decodeURIComponent(key) === name) return decodeURIComponent(rest.join('='));
    } catch {
      // A malformed cookie is somebody else's: skip it.
    }
  }
  return null;
}

/**
 * True when the store says "true", or when it holds neither "true" nor "false" and the cookie
 * says "true": a cleared local storage still remembers, an explicit "false" wins.
 */
export function readFlag(settings: SettingsStore, cookies: string, key: DualFlag): boolean {
  const stored = settings.getRaw(key);
  if (stored === 'true') return true;
  if (stored === 'false') return false;
  return cookieValue(cookies, key) === 'true';
}

/** Sets the flag in the store, which mirrors it into the cookie. */
export function setFlag(settings: SettingsStore, key: DualFlag): void {
  settings.setRaw(key, 'true');
}

/** Clears the flag from the store and the cookie. */
export function clearFlag(settings: SettingsStore, key: DualFlag): void {
  settings.remove(key);
}
