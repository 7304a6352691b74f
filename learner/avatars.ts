// The built-in avatars and how a stored avatar value becomes a picture to show.

export const AVATAR_COUNT = 7;
/** Appended to built-in pictures so that a changed drawing is fetched again. */
export const AVATAR_VERSION = '2026-09-10';
export const DEFAULT_AVATAR = '/images/avatars/default.svg';

const BUILT_IN = /^\/(?:images\/avatars(?:-christmas)?\/)?avatar([1-7])\.[a-z]+$/i;
const UNDER_AVATARS = /^\/images\/avatars/;

/** From 15 to 25 December (local date) the built-in avatars wear their Christmas variants. */
export function isChristmasSeason(date: Date): boolean {
  return date.getMonth() === 11 && date.getDate() >= 15 && date.getDate() <= 25;
}

/** The value stored for built-in avatar n. */
export function builtInAvatarValue(n: number): string {
  return `/images/avatars/avatar${n}.svg`;
}

function builtInPicture(n: number, date: Date): string {
  const folder = isChristmasSeason(date) ? 'avatars-christmas' : 'avatars';
  return `/images/${folder}/avatar${n}.svg?v=${AVATAR_VERSION}`;
}

/** The built-in avatars as shown on this date. */
export function builtInAvatars(date: Date = new Date()): Array<{ value: string; picture: string }> {
  return Array.from({ length: AVATAR_COUNT }, (_, i) => ({ value: builtInAvatarValue(i + 1), picture: builtInPicture(i + 1, date) }));
}

/**
 * A stored avatar value as a picture address, or null for none. Built-in avatars (and their
 * older forms "/avatar3.jpg", "/images/avatars/avatar3.jpg") become today's built-in picture;
 * web, data and blob addresses are used as they are; anything else under the avatar folders is none.
 */
export function avatarPicture(value: unknown, date: Date = new Date()): string | null {
  if (typeof value !== 'string' || value.trim() === '') return null;
  const address = value.trim();
  if (/^(https?:|data:|blob:)/i.test(address)) return address;
  const path = address.split(/[?#]/)[0]!;
  const builtIn = BUILT_IN.exec(path);
  if (builtIn) return builtInPicture(Number(builtIn[1]), date);
  if (UNDER_AVATARS.test(path)) return null;
  return address;
}

interface AvatarFields {
  fallbackAvatar?: unknown;
  customPhotoURL?: unknown;
  photoURL?: unknown;
}

/** A learner's picture: the chosen avatar, else the uploaded photo, else the account photo (first non-blank). */
export function learnerAvatar(person: AvatarFields, date: Date = new Date()): string | null {
  const chosen = [person.fallbackAvatar, person.customPhotoURL, person.photoURL].find((value) => typeof value === 'string' && value.trim() !== '');
  return avatarPicture(chosen, date);
}

/** The avatar grid: uploaded photo, account photo, then the built-in avatars, each once. */
export function avatarChoices(person: AvatarFields, date: Date = new Date()): Array<{ value: string; picture: string; kind: 'photo' | 'account' | 'builtIn' }> {
  const choices: Array<{ value: string; picture: string; kind: 'photo' | 'account' | 'builtIn' }> = [];
  const add = (value: unknown, kind: 'photo' | 'account') => {
    const picture = avatarPicture(value, date);
    if (typeof value === 'string' && picture) choices.push({ value, picture, kind });
  };
  add(person.customPhotoURL, 'photo');
  add(person.photoURL, 'account');
  for (const avatar of builtInAvatars(date)) choices.push({ ...avatar, kind: 'builtIn' });
  const seen = new Set<string>();
  return choices.filter((choice) => !seen.has(choice.picture) && (seen.add(choice.picture), true));
}
