// The public profile `public_profiles/{uid}`: the part of a learner other learners may read,
// mirrored from the learner document by every write that touches it.
import { DeleteFieldValue, IncrementValue, isPlainObject, type DocumentData, type FieldPath } from '../cloud';

/** A public profile as read: every field normalised. */
export type PublicProfile = {
  uid: string;
  displayName: string | null;
  photoURL: string | null;
  fallbackAvatar: string | null;
  customPhotoURL: string | null;
  firstName: string;
  thaiFirstName: string;
  thaiLastName: string;
  thaiName: string;
  roomId: string | null;
  weeklyPoints: Record<string, number>;
};

/** The fields of `public_profiles/{uid}`: the part of the learner document other learners may read. */
export const PUBLIC_PROFILE_FIELDS = [
  'uid',
  'displayName',
  'photoURL',
  'fallbackAvatar',
  'customPhotoURL',
  'firstName',
  'thaiFirstName',
  'thaiLastName',
  'thaiName',
  'roomId',
  'weeklyPoints',
] as const;

const NULLABLE_TEXT = new Set(['displayName', 'photoURL', 'fallbackAvatar', 'customPhotoURL']);
const TEXT = new Set(['firstName', 'thaiFirstName', 'thaiLastName', 'thaiName']);
const WEEKLY_POINTS = 'weeklyPoints';

/** The whole public record of a learner document, as written at account creation and read back. */
export function fullPublicProfile(uid: string, learner: DocumentData): PublicProfile {
  const profile: DocumentData = { uid };
  for (const field of PUBLIC_PROFILE_FIELDS) if (field !== 'uid') profile[field] = normalize(field, learner[field]);
  return profile as PublicProfile;
}

/**
 * What a write to the learner document changes in the public profile, as data for a merge
 * write: only public fields, normalised, with map entries (weeklyPoints.<week>) nested into
 * maps, and the uid added. Null when the write touches no public field.
 */
export function projectPublicProfile(uid: string, entries: ReadonlyArray<readonly [FieldPath, unknown]>): DocumentData | null {
  const projection: DocumentData = {};
  for (const [path, value] of entries) {
    const [field, key, ...deeper] = path.segments;
    if (field === 'uid' || !(PUBLIC_PROFILE_FIELDS as readonly string[]).includes(field) || deeper.length > 0) continue;
    if (key === undefined) {
      const normalized = normalize(field, value);
      // An empty map would replace the stored one in a merge: nothing of it survives, so leave it out.
      if (field === WEEKLY_POINTS && Object.keys(normalized as object).length === 0) continue;
      projection[field] = normalized;
    } else if (field === WEEKLY_POINTS && isWeeklyPointsValue(value)) {
      const weeks = (projection[WEEKLY_POINTS] as DocumentData | undefined) ?? {};
      weeks[key] = value;
      projection[WEEKLY_POINTS] = weeks;
    }
  }
  return Object.keys(projection).length === 0 ? null : { uid, ...projection };
}

function normalize(field: string, value: unknown): unknown {
  if (NULLABLE_TEXT.has(field)) return typeof value === 'string' ? value : null;
  if (TEXT.has(field)) return typeof value === 'string' ? value : '';
  if (field === 'roomId') return typeof value === 'string' && value.trim() !== '' ? value.trim() : null;
  // weeklyPoints
  if (!isPlainObject(value)) return {};
  return Object.fromEntries(Object.entries(value).filter(([, points]) => isWeeklyPointsValue(points)));
}

/**
 * A finite number, or an increment or a field delete of one week: mirroring those keeps the
 * public copy in step with counters that change by atomic increments.
 */
function isWeeklyPointsValue(value: unknown): boolean {
  return (typeof value === 'number' && Number.isFinite(value)) || value instanceof IncrementValue || value instanceof DeleteFieldValue;
}
