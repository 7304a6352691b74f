import 'fake-indexeddb/auto';
import { describe, expect, it } from 'vitest';
import { weekId } from '../../cloud';
import { createLearnerDocument, learnerRef, publicProfileRef } from '../../learner';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createAccentUnlock } from './accentUnlock';

const services = useLocalServices('accent-unlock');
const NOW = new Date(2025, 5, 18, 12);
const WEEK = weekId(NOW);

let counter = 0;
async function learner(fields: Record<string, unknown>): Promise<string> {
  const uid = `accent-${++counter}`;
  await createLearnerDocument(services().store, uid, { uid, ...fields });
  return uid;
}
const unlock = () => createAccentUnlock(async () => services().store, () => NOW);
const read = async (uid: string) => (await services().store.getDoc(learnerRef(uid))).data()!;

describe('accent unlock', () => {
  it('spends the weekly points and the total, adds the accent, and mirrors the week', async () => {
    const uid = await learner({ totalPoints: 2000, weeklyPoints: { [WEEK]: 1300, '2025-01': 5 } });
    expect(await unlock()(uid, 'violet')).toEqual({ ok: true });
    expect(await read(uid)).toMatchObject({ totalPoints: 800, weeklyPoints: { [WEEK]: 100, '2025-01': 5 }, unlockedThemes: ['orange', 'violet'] });
    expect((await services().store.getDoc(publicProfileRef(uid))).get('weeklyPoints')).toEqual({ [WEEK]: 100, '2025-01': 5 });
  });

  it('keeps the total from going below 0', async () => {
    const uid = await learner({ totalPoints: 100, weeklyPoints: { [WEEK]: 450 }, unlockedThemes: ['orange', 'teal'] });
    expect(await unlock()(uid, 'red')).toEqual({ ok: true });
    expect(await read(uid)).toMatchObject({ totalPoints: 0, weeklyPoints: { [WEEK]: 50 }, unlockedThemes: ['orange', 'teal', 'red'] });
  });

  it.each([
    ['invalid-parameters', '', 'red', {}],
    ['theme-not-found', 'someone', 'pink', {}],
    ['user-not-found', 'nobody', 'red', {}],
    ['insufficient-points', null, 'violet', { required: 1200, available: 1199 }],
    ['already-unlocked', null, 'teal', {}],
    ['already-unlocked', null, 'orange', {}],
  ])('fails with %s and changes nothing', async (code, uidOverride, themeId, details) => {
    const before = { totalPoints: 5000, weeklyPoints: { [WEEK]: 1199 }, unlockedThemes: ['orange', 'teal'] };
    const uid = uidOverride ?? (await learner(before));
    expect(await unlock()(uid, themeId)).toEqual({ ok: false, code, ...details });
    if (uidOverride === null) expect(await read(uid)).toMatchObject(before);
  });
});
