/**
 * The learner document `users/{uid}` as the app holds it. The fields named here are the ones the
 * frame reads; every feature adds its own, so any other field is kept as it came.
 */
export interface UserProfile {
  uid: string;
  email?: string | null;
  displayName?: string | null;
  photoURL?: string | null;
  firstName?: string;
  lastName?: string;
  thaiFirstName?: string;
  thaiLastName?: string;
  thaiName?: string;
  customPhotoURL?: string | null;
  fallbackAvatar?: string | null;
  learnerPersonalContext?: string | null;
  speakingLevel?: string;
  readingLevel?: string;
  learningGoal?: string;
  hasCompletedOnboardingV2?: boolean;
  totalPoints?: number;
  weeklyPoints?: Record<string, number>;
  currentStreak?: number;
  longestStreak?: number;
  lastActivityDate?: string;
  [field: string]: unknown;
}

/** The part of a learner other learners may read (`public_profiles/{uid}`). */
export interface PublicProfile {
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
}

type Named = Partial<Pick<UserProfile, 'firstName' | 'lastName' | 'displayName' | 'thaiFirstName' | 'thaiLastName' | 'thaiName'>>;

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

/** First and last name joined; else the display name; else null. */
export function fullName(person: Named): string | null {
  const joined = [text(person.firstName), text(person.lastName)].filter(Boolean).join(' ');
  return joined || text(person.displayName) || null;
}

/** The first name if there is one, else the full name, else the fallback. */
export function preferredName(person: Named, fallback: string): string {
  return text(person.firstName) || fullName(person) || fallback;
}

/** Thai first and last name joined; else the stored Thai name; else null. */
export function thaiDisplayName(person: Named): string | null {
  const joined = [text(person.thaiFirstName), text(person.thaiLastName)].filter(Boolean).join(' ');
  return joined || text(person.thaiName) || null;
}
