import 'fake-indexeddb/auto';
import { describe, expect, it } from 'vitest';
import { CloudError, COLLECTIONS, collection, type CloudServices, type CloudUser, type DocumentData } from '../cloud';
import { useFreshLocalServices } from '../cloud/testing/localServices';
import { createSettingsStore, memoryArea } from '../base/settings/settingsStore';
import { learnerRef } from './learnerWrites';
import { createUserProfileService, deletionErrorCode, exportFileName, profileCreationRecord, type UserProfileServiceOptions } from './profileService';

const localCloud = useFreshLocalServices('profiles', { passwordIterations: 1000 });

async function addToCollection(services: CloudServices, name: string, data: DocumentData): Promise<void> {
  await services.store.addDoc(collection(name), data);
}

const account = (changes: Partial<CloudUser> = {}): CloudUser => ({
  uid: 'u1',
  email: 'ana@example.com',
  displayName: null,
  photoURL: null,
  emailVerified: false,
  providerIds: ['password'],
  ...changes,
});

function service(services: CloudServices, overrides: Partial<UserProfileServiceOptions> = {}) {
  const area = memoryArea();
  area.setItem('orvana-theme', 'teal');
  return createUserProfileService({
    cloud: async () => services,
    settings: createSettingsStore([() => area]),
    isOnline: () => true,
    deviceInfo: () => ({ platform: 'desktop', appLanguage: 'en' }),
    offerDownload: () => undefined,
    sleep: async () => undefined,
    log: { warn: () => undefined, error: () => undefined },
    now: () => new Date('2026-03-04T10:00:00Z'),
    ...overrides,
  });
}

describe('a new learner document', () => {
  it('takes names from the display name when onboarding gave none, and starts with 10 points', () => {
    const record = profileCreationRecord(account({ displayName: 'Ana Maria Silva' }), { thaiFirstName: ' อานา ', hasCompletedOnboardingV2: true }, { platform: 'desktop', appLanguage: 'en' }, new Date(2026, 2, 4));
    expect(record).toMatchObject({
      firstName: 'Ana',
      lastName: 'Maria Silva',
      thaiFirstName: 'อานา',
      thaiLastName: '',
      thaiName: 'อานา',
      speakingLevel: 'beginner',
      learningGoal: 'personal',
      totalPoints: 10,
      weeklyPoints: { '2026-10': 10 },
      currentStreak: 1,
      lastActivityDate: '2026-03-04',
      testScores: {},
    });
    expect(profileCreationRecord(account(), { firstName: '  Bo ' }, undefined, new Date()).firstName).toBe('Bo');
    expect(profileCreationRecord(account(), {}, undefined, new Date())).toMatchObject({ firstName: '', lastName: '' });
  });

  it('is created with its public profile; an existing document gets the fields as an update', async () => {
    const services = await localCloud();
    const profiles = service(services);
    await profiles.createUserProfile(account({ displayName: 'Ana Silva' }), { hasCompletedOnboardingV2: false });
    expect(await profiles.getPublicUserProfile('u1')).toMatchObject({ uid: 'u1', firstName: 'Ana', displayName: 'Ana Silva', roomId: null });
    await profiles.createUserProfile(account(), { hasCompletedOnboardingV2: true, firstName: 'Anna' });
    expect(await profiles.getUserProfile('u1')).toMatchObject({ firstName: 'Anna', hasCompletedOnboardingV2: true, totalPoints: 10 });
  });
});

describe('reading a profile', () => {
  it('reads the server again after a failure, then falls back to the default source', async () => {
    const services = await localCloud();
    await service(services).createUserProfile(account(), {});
    const sources: string[] = [];
    const failingServer: CloudServices = {
      ...services,
      store: Object.assign(Object.create(services.store), {
        getDoc: (ref: Parameters<typeof services.store.getDoc>[0], options?: { source?: string }) => {
          sources.push(options?.source ?? 'default');
          return options?.source === 'server' ? Promise.reject(new CloudError('unavailable', 'offline')) : services.store.getDoc(ref);
        },
      }),
    };
    expect(await service(failingServer).getUserProfile('u1')).toMatchObject({ uid: 'u1' });
    expect(sources).toEqual(['server', 'server', 'default']);
    expect(await service(services).getUserProfile('nobody')).toBeNull();
  });
});

describe('data export', () => {
  it.each([
    ['Ana Silva!', 'orvana-data-Ana-Silva--2026-03-04.json'],
    ['', 'orvana-data-user-2026-03-04.json'],
    ['José/../x', 'orvana-data-José-..-x-2026-03-04.json'],
  ])('names the file for %j', (name, expected) => {
    expect(exportFileName(name, new Date('2026-03-04T10:00:00Z'))).toBe(expected);
  });

  it('gathers the learner document, their records (and nobody else’s) and the preferences', async () => {
    const services = await localCloud();
    const profiles = service(services);
    await profiles.createUserProfile(account(), { firstName: 'Ana' });
    await addToCollection(services, COLLECTIONS.CUSTOM_WORDS, { uid: 'u1', thai: 'น้ำ' });
    await addToCollection(services, COLLECTIONS.CUSTOM_WORDS, { uid: 'u2', thai: 'ไฟ' });
    await addToCollection(services, COLLECTIONS.CULTURE_VIEW_SESSIONS, { userId: 'u1', contentId: 'c1' });
    const exported = await profiles.exportUserData('u1');
    expect(exported).toMatchObject({
      exportVersion: '1.1',
      exportedAt: '2026-03-04T10:00:00.000Z',
      profile: { uid: 'u1', firstName: 'Ana' },
      gamification: { totalPoints: 10 },
      customVocabulary: { words: [{ uid: 'u1', thai: 'น้ำ' }], lessons: [] },
      cultureSessions: [{ userId: 'u1', contentId: 'c1' }],
      preferences: { 'orvana-theme': 'teal', sound_muted: null },
    });
    expect(exported?.customVocabulary.words[0]).toHaveProperty('id');
    expect(await profiles.exportUserData('nobody')).toBeNull();
  });

  it('offers the file for download, and nothing when the export fails', async () => {
    const services = await localCloud();
    const offered: Array<{ name: string; text: string }> = [];
    const profiles = service(services, { offerDownload: (name, blob) => void blob.text().then((text) => offered.push({ name, text })) });
    await profiles.createUserProfile(account(), {});
    expect(await profiles.downloadUserDataAsJson('u1', 'Ana')).toBe(true);
    await services.store.deleteDoc(learnerRef('u1'));
    expect(await profiles.downloadUserDataAsJson('u1', 'Ana')).toBe(false);
    await expect.poll(() => offered.length).toBe(1);
    expect(offered[0]!.name).toBe('orvana-data-Ana-2026-03-04.json');
    expect(JSON.parse(offered[0]!.text).accountData.uid).toBe('u1');
    expect(offered[0]!.text).toContain('\n  "exportedAt"');
  });
});

describe('account deletion errors', () => {
  it.each([
    [{ code: 'functions/failed-precondition' }, 'requires-recent-login'],
    [{ code: 'functions/internal', details: { reason: 'requires-recent-login' } }, 'requires-recent-login'],
    [{ code: 'functions/internal', details: { reason: 'partial-account-deletion' } }, 'partial-account-deletion'],
    [{ code: 'functions/unavailable' }, 'unknown'],
    [new Error('boom'), 'unknown'],
  ])('%j → %s', (error, expected) => {
    expect(deletionErrorCode(error)).toBe(expected);
  });

  it('keeps the function’s message and maps its failure', async () => {
    const services = await localCloud();
    const failing = { ...services, functions: { call: () => Promise.reject(Object.assign(new Error('Recent sign-in required.'), { code: 'functions/failed-precondition' })) } };
    await expect(service(failing).deleteUserAccount()).rejects.toMatchObject({ name: 'DeleteUserAccountError', code: 'requires-recent-login', message: 'Recent sign-in required.' });
  });
});
