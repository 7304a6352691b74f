import { serviceKey } from '../services/registry';
import { COOKIE_MIRRORED_KEYS } from './keys';

/** The part of the Web Storage interface the store uses; an in-memory map implements it too. */
export interface StorageArea {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export interface SettingsStore {
  /** The stored text, or null when absent (or when no storage can be read). */
  getRaw(key: string): string | null;
  /** True when the value landed in the first (lasting) area; false when it was refused there, as by a full storage. */
  setRaw(key: string, value: string): boolean;
  /** The parsed value, or undefined when absent or not valid JSON. */
  getJson<T = unknown>(key: string): T | undefined;
  /** As `setRaw`. */
  setJson(key: string, value: unknown): boolean;
  /** Removes the key from every area. */
  remove(key: string): void;
}

export function memoryArea(): StorageArea {
  const values = new Map<string, string>();
  return {
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
    removeItem: (key) => void values.delete(key),
  };
}

const COOKIE_MAX_AGE_SECONDS = 365 * 24 * 60 * 60;

/**
 * A store over areas tried in order. Reading even the storage object can throw (storage
 * disabled), so each area is reached through a function and every failure moves on to the
 * next area. A write lands in the first area that accepts it and is removed from the others,
 * so a stale copy in an earlier area never shadows it.
 */
export function createSettingsStore(areas: ReadonlyArray<() => StorageArea>, doc?: Document): SettingsStore {
  const attempt = <T>(area: () => StorageArea, action: (storage: StorageArea) => T): { ok: true; value: T } | { ok: false } => {
    try {
      return { ok: true, value: action(area()) };
    } catch {
      return { ok: false };
    }
  };

  const mirrorCookie = (key: string, value: string | null) => {
    if (!doc || !COOKIE_MIRRORED_KEYS.has(key)) return;
    const name = encodeURIComponent(key);
    doc.cookie =
      value === null
        ? `${name}=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT; samesite=lax`
        : `${name}=${encodeURIComponent(value)}; path=/; max-age=${COOKIE_MAX_AGE_SECONDS}; samesite=lax`;
  };

  const getRaw = (key: string): string | null => {
    for (const area of areas) {
      const result = attempt(area, (storage) => storage.getItem(key));
      if (result.ok && result.value !== null) return result.value;
    }
    return null;
  };

  const setRaw = (key: string, value: string) => {
    const target = areas.findIndex((area) => attempt(area, (storage) => storage.setItem(key, value)).ok);
    areas.forEach((area, index) => {
      if (index !== target) attempt(area, (storage) => storage.removeItem(key));
    });
    mirrorCookie(key, value);
    return target === 0;
  };

  return {
    getRaw,
    setRaw,
    getJson<T>(key: string): T | undefined {
      const text = getRaw(key);
      if (text === null) return undefined;
      try {
        return JSON.parse(text) as T;
      } catch {
        return undefined;
      }
    },
    setJson(key, value) {
      return setRaw(key, JSON.stringify(value));
    },
    remove(key) {
      for (const area of areas) attempt(area, (storage) => storage.removeItem(key));
      mirrorCookie(key, null);
    },
  };
}

/** Device-local settings: local storage, then this run's session storage, then memory. */
export function createDeviceSettings(win: Window): SettingsStore {
  const fallback = memoryArea();
  return createSettingsStore([() => win.localStorage, () => win.sessionStorage, () => fallback], win.document);
}

/** Values that last for this run of the window only: session storage, then memory. */
export function createRunSettings(win: Window): SettingsStore {
  const fallback = memoryArea();
  return createSettingsStore([() => win.sessionStorage, () => fallback]);
}

export const SETTINGS = serviceKey<SettingsStore>('settings');
export const SESSION_SETTINGS = serviceKey<SettingsStore>('sessionSettings');
