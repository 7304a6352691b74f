// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { SETTINGS_KEYS } from './keys';
import { createSettingsStore, memoryArea, type StorageArea } from './settingsStore';

const unavailable = (): StorageArea => {
  throw new DOMException('The operation is insecure.', 'SecurityError');
};

/** An area that reads normally but refuses every write, like a full local storage. */
function fullArea(initial: Record<string, string>): StorageArea {
  const area = memoryArea();
  for (const [key, value] of Object.entries(initial)) area.setItem(key, value);
  return {
    getItem: (key) => area.getItem(key),
    setItem: () => {
      throw new DOMException('Quota exceeded', 'QuotaExceededError');
    },
    removeItem: (key) => area.removeItem(key),
  };
}

describe('settings store fallbacks', () => {
  it('falls back from local to session to memory, and a value written anywhere reads back', () => {
    const session = memoryArea();
    const memory = memoryArea();
    for (const areas of [
      [unavailable, () => session, () => memory],
      [unavailable, unavailable, () => memory],
    ]) {
      const store = createSettingsStore(areas);
      store.setRaw('orvana-theme', 'teal');
      expect(store.getRaw('orvana-theme')).toBe('teal');
    }
    expect(session.getItem('orvana-theme')).toBe('teal');
    expect(memory.getItem('orvana-theme')).toBe('teal');
  });

  it('reads as empty when no area is usable', () => {
    const store = createSettingsStore([unavailable, unavailable]);
    store.setRaw('k', 'v');
    expect(store.getRaw('k')).toBeNull();
    expect(store.getJson('k')).toBeUndefined();
  });

  it('a write refused by local storage is not shadowed by the old local value', () => {
    const local = fullArea({ 'orvana-theme-mode': 'dark' });
    const session = memoryArea();
    const store = createSettingsStore([() => local, () => session]);
    expect(store.setRaw('orvana-theme-mode', 'light')).toBe(false);
    expect(store.getRaw('orvana-theme-mode')).toBe('light');
    expect(local.getItem('orvana-theme-mode')).toBeNull();
  });

  it('a later successful write to local storage removes the fallback copies', () => {
    const local = memoryArea();
    const session = memoryArea();
    session.setItem('k', 'old');
    const store = createSettingsStore([() => local, () => session]);
    store.setRaw('k', 'new');
    expect(local.getItem('k')).toBe('new');
    expect(session.getItem('k')).toBeNull();
  });

  it('remove clears the key from every area', () => {
    const areas = [memoryArea(), memoryArea(), memoryArea()];
    areas.forEach((area, i) => area.setItem('k', `v${i}`));
    const store = createSettingsStore(areas.map((area) => () => area));
    store.remove('k');
    expect(store.getRaw('k')).toBeNull();
    expect(areas.map((area) => area.getItem('k'))).toEqual([null, null, null]);
  });
});

describe('raw and JSON accessors', () => {
  it('keeps raw strings raw and parses JSON values', () => {
    const local = memoryArea();
    const store = createSettingsStore([() => local]);
    expect(store.setRaw('orvana-theme-mode', 'dark')).toBe(true);
    expect(local.getItem('orvana-theme-mode')).toBe('dark');
    expect(store.getRaw('orvana-theme-mode')).toBe('dark');

    store.setJson('orvana-onboarding-v2', { stepId: 'reason', data: { pace: '6' } });
    expect(local.getItem('orvana-onboarding-v2')).toBe('{"stepId":"reason","data":{"pace":"6"}}');
    expect(store.getJson('orvana-onboarding-v2')).toEqual({ stepId: 'reason', data: { pace: '6' } });
  });

  it('reads unparseable or absent JSON as absent', () => {
    const local = memoryArea();
    local.setItem('orvana-language-preference', '{code: fr');
    local.setItem('orvana-theme-mode', 'dark');
    const store = createSettingsStore([() => local]);
    expect(store.getJson('orvana-language-preference')).toBeUndefined();
    expect(store.getJson('orvana-theme-mode')).toBeUndefined();
    expect(store.getJson('missing')).toBeUndefined();
    local.setItem('flag', 'true');
    expect(store.getJson('flag')).toBe(true);
  });
});

describe('cookie mirror', () => {
  it('mirrors the sign-in flags in a cookie and clears it on removal, leaving other keys out', () => {
    const store = createSettingsStore([() => memoryArea()], document);
    store.setRaw(SETTINGS_KEYS.AUTH_HINT, 'true');
    store.setRaw(SETTINGS_KEYS.THEME, 'teal');
    expect(document.cookie).toContain('orvana-auth-hint=true');
    expect(document.cookie).not.toContain('orvana-theme');
    store.remove(SETTINGS_KEYS.AUTH_HINT);
    expect(document.cookie).not.toContain('orvana-auth-hint');
  });
});
