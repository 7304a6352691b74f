import 'fake-indexeddb/auto';
import { describe, expect, it } from 'vitest';
import { downloadUrl } from '../cloud';
import { useFreshLocalServices } from '../cloud/testing/localServices';
import { learnerAvatar } from './avatars';
import {
  createProfilePhotoService,
  MAX_PHOTO_BYTES,
  MAX_PHOTO_SIDE,
  ownedPhotoPath,
  photoRemovalChanges,
  ProfilePhotoError,
  removeProfilePhoto,
  uploadProfilePhoto,
  type PictureDecoder,
} from './profilePhotos';

const localServices = useFreshLocalServices('photos');
const storage = async () => (await localServices()).storage;

const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const JPEG = [0xff, 0xd8, 0xff, 0xe0];
// Node has no picture decoder: these stand in for the engine's (the real one is tested in the window).
const decodesTo = (width: number, height: number): PictureDecoder => async () => ({ width, height });
const decodes = decodesTo(24, 24);
const undecodable: PictureDecoder = () => Promise.reject(new Error('The source image could not be decoded.'));

function picture(head: number[], size: number, type = 'image/png'): Blob {
  const bytes = new Uint8Array(size);
  bytes.set(head);
  return new Blob([bytes], { type });
}

describe('uploading a profile photo', () => {
  it('accepts exactly 5 242 880 bytes and refuses one more', async () => {
    const files = await storage();
    const url = await uploadProfilePhoto(files, 'u1', picture(PNG, MAX_PHOTO_BYTES), null, decodes);
    expect(ownedPhotoPath(url, 'u1')).toBe('profile-photos/u1/avatar.png');
    expect((await files.getMetadata('profile-photos/u1/avatar.png')).size).toBe(MAX_PHOTO_BYTES);
    await expect(uploadProfilePhoto(files, 'u1', picture(PNG, MAX_PHOTO_BYTES + 1), null, decodes)).rejects.toMatchObject({ problem: 'tooLarge' });
  });

  it.each([
    ['an SVG drawing', new Blob(['<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>'], { type: 'image/svg+xml' })],
    ['an SVG named and typed as PNG', new Blob(['<svg onload="alert(1)"/>'], { type: 'image/png' })],
    ['a text file', new Blob(['hello'], { type: 'text/plain' })],
    ['an empty file', new Blob([], { type: 'image/jpeg' })],
  ])('refuses %s', async (_, file) => {
    const files = await storage();
    await expect(uploadProfilePhoto(files, 'u1', file, null, decodes)).rejects.toMatchObject({ problem: 'notAnImage' });
  });

  it('refuses a file that starts like a picture but does not decode, and stores nothing', async () => {
    const files = await storage();
    await expect(uploadProfilePhoto(files, 'u1', picture(PNG, 64), null, undecodable)).rejects.toMatchObject({ problem: 'notAnImage' });
    await expect(files.getMetadata('profile-photos/u1/avatar.png')).rejects.toMatchObject({ code: 'storage/object-not-found' });
  });

  it.each([
    [MAX_PHOTO_SIDE, MAX_PHOTO_SIDE, null],
    [MAX_PHOTO_SIDE + 1, 1, 'tooManyPixels'],
    [1, MAX_PHOTO_SIDE + 1, 'tooManyPixels'],
  ])('decoded at %i × %i pixels: refused for %s', async (width, height, problem) => {
    const upload = uploadProfilePhoto(await storage(), 'u1', picture(PNG, 64), null, decodesTo(width, height));
    if (problem) await expect(upload).rejects.toMatchObject({ problem });
    else await expect(upload).resolves.toMatch(/avatar\.png/);
  });

  it('stores the detected type, and a new photo of another format replaces the old file', async () => {
    const files = await storage();
    const first = await uploadProfilePhoto(files, 'u1', picture(PNG, 64), null, decodes);
    const second = await uploadProfilePhoto(files, 'u1', picture(JPEG, 64, 'application/octet-stream'), first, decodes);
    expect(ownedPhotoPath(second, 'u1')).toBe('profile-photos/u1/avatar.jpg');
    expect((await files.getMetadata('profile-photos/u1/avatar.jpg')).contentType).toBe('image/jpeg');
    await expect(files.getMetadata('profile-photos/u1/avatar.png')).rejects.toMatchObject({ code: 'storage/object-not-found' });
  });
});

describe('removing a profile photo', () => {
  it('deletes the learner’s own photo, and a photo already gone is no failure', async () => {
    const files = await storage();
    const url = await uploadProfilePhoto(files, 'u1', picture(PNG, 64), null, decodes);
    await removeProfilePhoto(files, 'u1', url);
    await expect(files.getMetadata('profile-photos/u1/avatar.png')).rejects.toMatchObject({ code: 'storage/object-not-found' });
    await removeProfilePhoto(files, 'u1', url);
  });

  it.each([
    ['another learner’s photo', downloadUrl('https://storage.example', 'b', 'profile-photos/u2/avatar.png')],
    ['a file outside the photo folder', downloadUrl('https://storage.example', 'b', 'audio/speeches/u1/s1')],
    ['a path that climbs out', downloadUrl('https://storage.example', 'b', 'profile-photos/u1/../u2/avatar.png')],
    ['a folder named like the uid', 'gs://bucket/profile-photos/u1x/avatar.png'],
    ['an address that names no stored file', 'https://example.com/me.png'],
  ])('refuses %s and deletes nothing', async (_, url) => {
    const files = await storage();
    await files.upload('profile-photos/u2/avatar.png', new Uint8Array(PNG));
    await expect(removeProfilePhoto(files, 'u1', url)).rejects.toMatchObject({ problem: 'invalidUrl' });
    expect((await files.getMetadata('profile-photos/u2/avatar.png')).size).toBe(8);
  });

  it('leaves no avatar chosen when the removed photo was the chosen one, so the account photo shows', () => {
    const photo = 'https://storage.example/v0/b/b/o/profile-photos%2Fu1%2Favatar.png?alt=media';
    const chosen = { fallbackAvatar: photo, customPhotoURL: photo, photoURL: 'https://accounts.example/me.jpg' };
    expect(photoRemovalChanges(chosen, photo)).toEqual({ customPhotoURL: null, fallbackAvatar: null });
    expect(learnerAvatar({ ...chosen, ...photoRemovalChanges(chosen, photo) })).toBe('https://accounts.example/me.jpg');
    expect(photoRemovalChanges({ ...chosen, fallbackAvatar: '/images/avatars/avatar2.svg' }, photo)).toEqual({ customPhotoURL: null });
  });

  it('reads the path from a gs:// address', () => {
    expect(ownedPhotoPath('gs://bucket/profile-photos/u1/avatar.webp', 'u1')).toBe('profile-photos/u1/avatar.webp');
  });
});

describe('the profile photo service', () => {
  it('makes an uploaded photo the learner’s picture, and takes it off again when removed', async () => {
    const files = await storage();
    const updates: Record<string, unknown>[] = [];
    const photos = createProfilePhotoService(async () => files, { updateUserProfile: async (changes) => void updates.push(changes) }, decodes);
    await photos.upload({ uid: 'u1', customPhotoURL: null }, picture(PNG, 64));
    const url = updates[0]!.customPhotoURL as string;
    expect(updates).toEqual([{ customPhotoURL: url, fallbackAvatar: url }]);
    expect(await photos.displayUrl(url)).toMatch(/^blob:/);

    await photos.remove({ uid: 'u1', customPhotoURL: url, fallbackAvatar: url }, url);
    expect(updates[1]).toEqual({ customPhotoURL: null, fallbackAvatar: null });
    await expect(files.getMetadata('profile-photos/u1/avatar.png')).rejects.toMatchObject({ code: 'storage/object-not-found' });
  });

  it('changes nothing when the photo is refused', async () => {
    const updates: Record<string, unknown>[] = [];
    const photos = createProfilePhotoService(storage, { updateUserProfile: async (changes) => void updates.push(changes) }, decodes);
    await expect(photos.upload({ uid: 'u1' }, new Blob(['hello']))).rejects.toBeInstanceOf(ProfilePhotoError);
    await expect(photos.remove({ uid: 'u1' }, downloadUrl('https://storage.example', 'b', 'profile-photos/u2/avatar.png'))).rejects.toMatchObject({ problem: 'invalidUrl' });
    expect(updates).toEqual([]);
  });
});
