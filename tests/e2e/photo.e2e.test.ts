// A profile photo in the real window on the local back end: it is stored, still shows after a
// restart, and removing it deletes the stored file it names.

import { expect, it } from 'vitest';
import { useApp } from './harness';

const { app, restart } = useApp({ hooks: true });

/** A 24 × 24 PNG drawn in the page, handed to the dialog's file input as a chosen file. */
const CHOOSE_PHOTO = `
  const canvas = document.createElement('canvas');
  canvas.width = 24;
  canvas.height = 24;
  const context = canvas.getContext('2d');
  context.fillStyle = '#ff6a00';
  context.fillRect(0, 0, 24, 24);
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  const files = new DataTransfer();
  files.items.add(new File([blob], 'me.png', { type: 'image/png' }));
  const input = document.querySelector('[role=dialog] input[type=file]');
  input.files = files.files;
  input.dispatchEvent(new Event('change', { bubbles: true }));`;

/** Paths of the photo files the local back end keeps, read straight from its IndexedDB. */
const storedPhotoPaths = async () =>
  (await app().localBackendRecords()).map(({ record }) => record.path).filter((path): path is string => typeof path === 'string' && path.startsWith('profile-photos/'));

const profileUid = () => app().cachedProfileUid();
const photoUrl = async () =>
  app().execute<string | null>(`return JSON.parse(localStorage.getItem('orvana-user-profile:' + ${JSON.stringify(await profileUid())})).profile.customPhotoURL ?? null`);
const dialogPhotoShows = 'const image = document.querySelector("[role=dialog] img"); return !!image && image.src.startsWith("blob:") && image.complete && image.naturalWidth === 24';

async function openProfile(): Promise<void> {
  await app().open('/home');
  await app().waitForScript('return !!document.querySelector("[data-action=open-profile]")');
  await app().click('[data-action="open-profile"]');
  await app().waitForScript('return !!document.querySelector("[role=dialog]")');
}

async function clickDialogButton(label: string): Promise<void> {
  const find = `[...document.querySelectorAll('[role=dialog] button')].find((b) => !b.disabled && b.textContent.includes(${JSON.stringify(label)}))`;
  await app().waitForScript(`return !!${find}`);
  await app().run(`${find}.click();`);
}

it('keeps an uploaded photo across a restart and deletes its file on removal', async () => {
  await app().run(`const session = window.__ORVANA_TEST__.session;
    await session.signUpWithEmail('mali@example.com', 'som-tam-42');
    await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Mali', hasCompletedOnboardingV2: true });`);
  const uid = await profileUid();
  expect(uid).not.toBe('');

  await openProfile();
  await clickDialogButton('Change Avatar');
  await app().run(CHOOSE_PHOTO);
  await app().waitForScript(dialogPhotoShows);
  const url = await photoUrl();
  expect(url).toMatch(new RegExp(`/o/profile-photos%2F${uid}%2F[^?]+\\?alt=media$`));
  const stored = await storedPhotoPaths();
  expect(stored).toHaveLength(1);
  expect(stored[0]).toMatch(new RegExp(`^profile-photos/${uid}/`));

  await restart();
  await app().waitForScript('return !!window.__ORVANA_TEST__');
  await openProfile();
  await app().waitForScript(dialogPhotoShows);
  expect(await photoUrl()).toBe(url);

  await clickDialogButton('Change Avatar');
  await clickDialogButton('Remove');
  await app().waitForScript('return !document.querySelector("[role=dialog] img")?.src.startsWith("blob:")');
  expect(await photoUrl()).toBeNull();
  expect(await storedPhotoPaths()).toEqual([]);
});
