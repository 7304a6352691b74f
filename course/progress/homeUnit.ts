// Which unit the home screen opens, remembered on the device per learner: the custom-lessons
// section while a personal lesson is untested, else the first unit whose test is not passed.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { testScores, unitTestScores, type LearnerDocument } from '../../learner';

/** The home screen's section of personal lessons, in place of a unit number. */
export const CUSTOM_LESSONS_SECTION = -1;

export interface HomeUnit {
  unitId: number;
  /** The learner's personal lessons known when it was computed. */
  customLessonIds: string[];
}

export interface HomeUnitInput {
  uid: string;
  /** The signed-in learner, whose memory alone is written. */
  signedInUid: string | null;
  profile: LearnerDocument | null;
  unitIds: readonly number[];
  /** The learner's personal lessons read so far, and whether they have been read yet. */
  customLessonIds: readonly string[];
  customLessonsRead: boolean;
}

const memoryKey = (uid: string) => SETTINGS_KEYS.HOME_UNIT_PREFIX + uid;

/** The stored memory, when it names an existing unit (or the custom section) and lists only non-empty ids. */
export function readHomeUnit(settings: SettingsStore, uid: string, unitIds: readonly number[]): HomeUnit | null {
  const stored = settings.getJson<Partial<HomeUnit>>(memoryKey(uid));
  if (typeof stored !== 'object' || stored === null) return null;
  const { unitId, customLessonIds } = stored;
  const validUnit = Number.isInteger(unitId) && (unitId === CUSTOM_LESSONS_SECTION || unitIds.includes(unitId!));
  const validIds = Array.isArray(customLessonIds) && customLessonIds.every((id) => typeof id === 'string' && id !== '');
  return validUnit && validIds ? { unitId: unitId!, customLessonIds: [...customLessonIds] } : null;
}

/** The unit to open, stored whenever it differs from the memory and belongs to the signed-in learner. */
export function resolveHomeUnit(settings: SettingsStore, input: HomeUnitInput): HomeUnit {
  const { uid, profile, unitIds } = input;
  const stored = readHomeUnit(settings, uid, unitIds);
  const customLessonIds = [...new Set([...(input.customLessonsRead ? [] : (stored?.customLessonIds ?? [])), ...input.customLessonIds])];
  const firstUnit = unitIds[0] ?? 1;
  const ownProfile = profile !== null && profile.uid === uid ? profile : null;
  let unitId: number;
  if (!ownProfile) unitId = stored?.unitId ?? firstUnit;
  else {
    const scores = testScores(ownProfile);
    const passed = unitTestScores(ownProfile);
    if (customLessonIds.some((id) => !Object.hasOwn(scores, id))) unitId = CUSTOM_LESSONS_SECTION;
    else unitId = unitIds.find((id) => !Object.hasOwn(passed, String(id))) ?? unitIds[unitIds.length - 1] ?? firstUnit;
  }
  const result = { unitId, customLessonIds };
  const changed = !stored || stored.unitId !== unitId || stored.customLessonIds.join('\n') !== customLessonIds.join('\n');
  if (changed && ownProfile && uid === input.signedInUid && unitIds.length > 0) settings.setJson(memoryKey(uid), result);
  return result;
}
