// The learner's uploaded photo: checked to be a real raster picture, stored under their own
// folder, and removed only from there.
import { serviceKey } from '../base/services/registry';
import { hasErrorCode, storagePathFromUrl, type FileStorage } from '../cloud';
import type { LearnerDocument } from './learnerDocument';
import type { SessionService } from './session';

export const MAX_PHOTO_BYTES = 5_242_880;
/** The widest and tallest picture taken, in pixels. */
export const MAX_PHOTO_SIDE = 4096;

export type PhotoProblem = 'tooLarge' | 'tooManyPixels' | 'notAnImage' | 'invalidUrl';

/** Decodes a picture and answers its size in pixels; fails when the bytes are no picture. */
export type PictureDecoder = (picture: Blob) => Promise<{ width: number; height: number }>;

/** The page's own decoder: a picture counts only once the engine has decoded it. */
export async function decodePicture(picture: Blob): Promise<{ width: number; height: number }> {
  const bitmap = await createImageBitmap(picture);
  const size = { width: bitmap.width, height: bitmap.height };
  bitmap.close();
  return size;
}

/** A photo the app refuses; the screen shows the text for its reason. */
export class ProfilePhotoError extends Error {
  constructor(readonly problem: PhotoProblem) {
    super(`Profile photo refused: ${problem}`);
    this.name = 'ProfilePhotoError';
  }
}

const PICTURE_TYPES = [
  { type: 'image/jpeg', extension: 'jpg', matches: (b: Uint8Array) => b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff },
  { type: 'image/png', extension: 'png', matches: (b: Uint8Array) => [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a].every((byte, i) => b[i] === byte) },
  { type: 'image/gif', extension: 'gif', matches: (b: Uint8Array) => String.fromCharCode(...b.subarray(0, 4)) === 'GIF8' },
  {
    type: 'image/webp',
    extension: 'webp',
    matches: (b: Uint8Array) => String.fromCharCode(...b.subarray(0, 4)) === 'RIFF' && String.fromCharCode(...b.subarray(8, 12)) === 'WEBP',
  },
] as const;

/**
 * What the file really holds, read from its first bytes: the name and the declared type can
 * say "png" for an SVG drawing, which may carry scripts.
 */
export function detectPicture(head: Uint8Array): { type: string; extension: string } | null {
  const found = PICTURE_TYPES.find((candidate) => candidate.matches(head));
  return found ? { type: found.type, extension: found.extension } : null;
}

export function photoPath(uid: string, extension: string): string {
  return `profile-photos/${uid}/avatar.${extension}`;
}

/** The storage path of the learner's own photo address; null for anything outside their folder. */
export function ownedPhotoPath(url: string, uid: string): string | null {
  const path = storagePathFromUrl(url);
  if (!path || !path.startsWith(`profile-photos/${uid}/`)) return null;
  const parts = path.split('/');
  return parts.some((part) => part === '' || part === '.' || part === '..') ? null : path;
}

async function deleteIgnoringMissing(storage: FileStorage, path: string): Promise<void> {
  try {
    await storage.delete(path);
  } catch (error) {
    if (!hasErrorCode(error, 'storage/object-not-found') && !hasErrorCode(error, 'storage/unauthorized')) throw error;
  }
}

/**
 * Stores the photo and resolves its download address; an older photo under another name goes.
 * The first bytes name the format, but only a decoded picture is taken: a PNG signature can
 * front an SVG drawing, or "GIF89a" a page of HTML.
 */
export async function uploadProfilePhoto(storage: FileStorage, uid: string, file: Blob, previousUrl: string | null, decode: PictureDecoder): Promise<string> {
  if (file.size > MAX_PHOTO_BYTES) throw new ProfilePhotoError('tooLarge');
  const picture = detectPicture(new Uint8Array(await file.slice(0, 16).arrayBuffer()));
  if (!picture) throw new ProfilePhotoError('notAnImage');
  const size = await decode(new Blob([file], { type: picture.type })).catch(() => null);
  if (!size) throw new ProfilePhotoError('notAnImage');
  if (size.width > MAX_PHOTO_SIDE || size.height > MAX_PHOTO_SIDE) throw new ProfilePhotoError('tooManyPixels');
  const path = photoPath(uid, picture.extension);
  await storage.upload(path, file, { contentType: picture.type });
  const url = await storage.getDownloadUrl(path);
  const previous = previousUrl ? ownedPhotoPath(previousUrl, uid) : null;
  if (previous && previous !== path) await deleteIgnoringMissing(storage, previous).catch((error: unknown) => console.warn('Could not remove the previous photo:', error));
  return url;
}

/** Deletes the learner's stored photo; an address outside their folder is refused. */
export async function removeProfilePhoto(storage: FileStorage, uid: string, url: string): Promise<void> {
  const path = ownedPhotoPath(url, uid);
  if (!path) throw new ProfilePhotoError('invalidUrl');
  await deleteIgnoringMissing(storage, path);
}

/** The profile fields after the photo is removed: the chosen avatar goes too when it was the photo. */
export function photoRemovalChanges(profile: { fallbackAvatar?: unknown }, url: string): { customPhotoURL: null; fallbackAvatar?: null } {
  return profile.fallbackAvatar === url ? { customPhotoURL: null, fallbackAvatar: null } : { customPhotoURL: null };
}

export interface ProfilePhotoService {
  /** Stores the photo and makes it the learner's picture; an older photo under another name goes. */
  upload(profile: LearnerDocument, file: Blob): Promise<void>;
  /** Deletes the learner's stored photo and takes it off their profile. */
  remove(profile: LearnerDocument, url: string): Promise<void>;
  /** A stored file's address as one the page can show. */
  displayUrl(address: string): Promise<string>;
}

export const PROFILE_PHOTOS = serviceKey<ProfilePhotoService>('profilePhotos');

export function createProfilePhotoService(
  storage: () => Promise<FileStorage>,
  session: Pick<SessionService, 'updateUserProfile'>,
  decode: PictureDecoder,
): ProfilePhotoService {
  return {
    async upload(profile, file) {
      const url = await uploadProfilePhoto(await storage(), profile.uid, file, profile.customPhotoURL ?? null, decode);
      await session.updateUserProfile({ customPhotoURL: url, fallbackAvatar: url });
    },
    async remove(profile, url) {
      await removeProfilePhoto(await storage(), profile.uid, url);
      await session.updateUserProfile(photoRemovalChanges(profile, url));
    },
    displayUrl: async (address) => (await storage()).displayUrl(address),
  };
}
