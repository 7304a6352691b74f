// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { clearFlag, cookieValue, readFlag, setFlag } from './authFlags';

const KEY = SETTINGS_KEYS.HAS_OPENED_APP;

afterEach(() => {
  document.cookie = `${KEY}=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT`;
});

describe('flags kept in storage and in a cookie', () => {
  it.each([
    { stored: 'true', cookie: null, expected: true },
    { stored: 'false', cookie: 'true', expected: false },
    { stored: null, cookie: 'true', expected: true },
    { stored: null, cookie: 'false', expected: false },
    { stored: 'yes', cookie: 'true', expected: true },
    { stored: null, cookie: null, expected: false },
  ])('storage $stored and cookie $cookie read as $expected', ({ stored, cookie, expected }) => {
    const area = memoryArea();
    if (stored !== null) area.setItem(KEY, stored);
    const cookies = cookie === null ? 'other=1' : `other=1; ${KEY}=${cookie}`;
    expect(readFlag(createSettingsStore([() => area]), cookies, KEY)).toBe(expected);
  });

  it('setting writes both copies, so clearing local storage alone still remembers; clearing removes both', () => {
    const area = memoryArea();
    const settings = createSettingsStore([() => area], document);
    setFlag(settings, KEY);
    area.removeItem(KEY);
    expect(readFlag(settings, document.cookie, KEY)).toBe(true);
    clearFlag(settings, KEY);
    expect(cookieValue(document.cookie, KEY)).toBeNull();
    expect(readFlag(settings, document.cookie, KEY)).toBe(false);
  });
});
