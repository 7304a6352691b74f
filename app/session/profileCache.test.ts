import { describe, expect, it } from 'vitest';
import { userProfileKey } from '../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { createProfileCache } from './profileCache';

function cacheWith(raw: unknown) {
  const area = memoryArea();
  if (raw !== undefined) area.setItem(userProfileKey('u1'), typeof raw === 'string' ? raw : JSON.stringify(raw));
  return createProfileCache(createSettingsStore([() => area]));
}

describe('cached profile', () => {
  it('reads back what it wrote, per learner', () => {
    const area = memoryArea();
    const cache = createProfileCache(createSettingsStore([() => area]), () => new Date('2026-03-01T10:00:00Z'));
    cache.write('u1', { uid: 'u1', firstName: 'Ana' });
    expect(cache.read('u1')).toEqual({ uid: 'u1', firstName: 'Ana' });
    expect(cache.read('u2')).toBeNull();
    expect(JSON.parse(area.getItem(userProfileKey('u1'))!)).toMatchObject({ version: 1, uid: 'u1', savedAt: '2026-03-01T10:00:00.000Z' });
    cache.remove('u1');
    expect(cache.read('u1')).toBeNull();
  });

  it.each([
    ['another version', { version: 2, uid: 'u1', profile: { uid: 'u1' } }],
    ['another learner', { version: 1, uid: 'u2', profile: { uid: 'u1' } }],
    ['a profile of another learner', { version: 1, uid: 'u1', profile: { uid: 'u2' } }],
    ['no profile', { version: 1, uid: 'u1' }],
    ['text that is not JSON', '{not json'],
  ])('ignores a copy with %s', (_, raw) => {
    expect(cacheWith(raw).read('u1')).toBeNull();
  });

  it('never files a profile under another learner', () => {
    const area = memoryArea();
    createProfileCache(createSettingsStore([() => area])).write('u1', { uid: 'u2' });
    expect(area.getItem(userProfileKey('u1'))).toBeNull();
  });
});
