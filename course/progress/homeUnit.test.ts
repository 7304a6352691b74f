import { describe, expect, it } from 'vitest';
import { createSettingsStore, memoryArea, type SettingsStore } from '../../base/settings/settingsStore';
import type { LearnerDocument } from '../../learner';
import { CUSTOM_LESSONS_SECTION, readHomeUnit, resolveHomeUnit, type HomeUnitInput } from './homeUnit';

const UNITS = [1, 2, 3, 4, 5, 6];
const KEY = 'orvana:home-unit:v1:ana';
const passed = (units: number[]) => Object.fromEntries(units.map((unit) => [String(unit), { score: 90, datePassed: '2025-01-01', isPlacementTest: false, totalQuestions: 10, correctAnswers: 9 }]));

function settings(stored?: unknown): SettingsStore {
  const area = memoryArea();
  if (stored !== undefined) area.setItem(KEY, JSON.stringify(stored));
  return createSettingsStore([() => area]);
}

const profile = (fields: Partial<LearnerDocument> = {}): LearnerDocument => ({ uid: 'ana', ...fields });
const input = (fields: Partial<HomeUnitInput> = {}): HomeUnitInput => ({
  uid: 'ana',
  signedInUid: 'ana',
  profile: profile(),
  unitIds: UNITS,
  customLessonIds: [],
  customLessonsRead: true,
  ...fields,
});

describe('the home unit', () => {
  it.each([
    ['every unit test passed and no personal lessons: the last unit', input({ profile: profile({ unitTestScores: passed(UNITS) }) }), 6],
    ['the first unit whose test is not passed', input({ profile: profile({ unitTestScores: passed([1, 2]) }) }), 3],
    [
      'an untested personal lesson: the personal lessons',
      input({ profile: profile({ unitTestScores: passed(UNITS), testScores: { 'custom-1': 80 } }), customLessonIds: ['custom-1', 'custom-2'] }),
      CUSTOM_LESSONS_SECTION,
    ],
    ['no profile yet and nothing stored: the first unit', input({ profile: null }), 1],
  ])('%s', (_, given, unitId) => {
    expect(resolveHomeUnit(settings(), given).unitId).toBe(unitId);
  });

  it('uses the stored unit until the profile arrives', () => {
    expect(resolveHomeUnit(settings({ unitId: 4, customLessonIds: [] }), input({ profile: null }))).toEqual({ unitId: 4, customLessonIds: [] });
  });

  it('counts the stored personal lessons until the learner\'s own have been read', () => {
    const store = settings({ unitId: CUSTOM_LESSONS_SECTION, customLessonIds: ['custom-7'] });
    const learner = profile({ unitTestScores: passed([1]) });
    expect(resolveHomeUnit(store, input({ profile: learner, customLessonsRead: false }))).toEqual({ unitId: CUSTOM_LESSONS_SECTION, customLessonIds: ['custom-7'] });
    expect(resolveHomeUnit(store, input({ profile: learner, customLessonsRead: true }))).toEqual({ unitId: 2, customLessonIds: [] });
  });

  it('stores a changed result only for the signed-in learner\'s own profile', () => {
    const store = settings();
    resolveHomeUnit(store, input({ signedInUid: 'someone-else', profile: profile({ unitTestScores: passed([1]) }) }));
    expect(store.getRaw(KEY)).toBeNull();
    resolveHomeUnit(store, input({ profile: profile({ unitTestScores: passed([1]) }), unitIds: [] }));
    expect(store.getRaw(KEY)).toBeNull();
    resolveHomeUnit(store, input({ profile: profile({ unitTestScores: passed([1]) }), customLessonIds: ['custom-1'] }));
    expect(store.getJson(KEY)).toEqual({ unitId: CUSTOM_LESSONS_SECTION, customLessonIds: ['custom-1'] });
  });

  it.each([
    ['a unit that does not exist', { unitId: 9, customLessonIds: [] }],
    ['an empty personal lesson id', { unitId: 2, customLessonIds: [''] }],
    ['a unit that is not a whole number', { unitId: 2.5, customLessonIds: [] }],
    ['no list of personal lessons', { unitId: 2 }],
    ['text that is not a record', 'unit 2'],
  ])('ignores a stored value with %s', (_, stored) => {
    expect(readHomeUnit(settings(stored), 'ana', UNITS)).toBeNull();
    expect(resolveHomeUnit(settings(stored), input({ profile: null })).unitId).toBe(1);
  });
});
