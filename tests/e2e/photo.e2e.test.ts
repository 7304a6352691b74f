// A profile photo in the real window on the local back end: it is stored, still shows after a
// restart, and removing it deletes the stored file it names.

import { expect, it } from 'vitest';
import { useApp } from './harness';

const { app, restart } = useApp({ hooks: true });

/** Hands a file to the dialog's file input as a chosen file; the script before it makes `blob`. */
const choose = (makeBlob: string) => `
  ${makeBlob}
  const files = new DataTransfer();
  files.items.add(new File([blob], 'me.png', { type: 'image/png' }));
  const input = document.querySelector('[role=dialog] input[type=file]');
  input.files = files.files;
  input.dispatchEvent(new Event('change', { bubbles: true }));`;

/** A PNG of the given size drawn in the page. */
const drawnPng = (width: number, height: number) => `
  const canvas = document.createElement('canvas');
  canvas.width = ${width};
  canvas.height = ${height};
  const context = canvas.getContext('2d');
  context.fillStyle = '#ff6a00';
  context.fillRect(0, 0, ${width}, ${height});
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));`;

const CHOOSE_PHOTO = choose(drawnPng(24, 24));
/** The PNG signature, then an SVG drawing with a script. */
const CHOOSE_PNG_SIGNED_SVG = choose(`
  const blob = new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), '<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"/>'], { type: 'image/png' });`);

/** Paths of the photo files the local back end keeps, read straight from its IndexedDB. */
const storedPhotoPaths = async () =>
  (await app().localBackendRecords()).map(({ record }) => record.path).filter((path): path is string => typeof path === 'string' && path.startsWith('profile-photos/'));

const profileUid = () => app().cachedProfileUid();
const photoUrl = async () =>
  app().execute<string | null>(`return JSON.parse(localStorage.getItem('orvana-user-profile:' + ${JSON.stringify(await profileUid())})).profile.customPhotoURL ?? null`);
const dialogPhotoShows = 'const image = document.querySelector("[role=dialog] img"); return !!image && image.src.startsWith("blob:") && image.complete && image.naturalWidth === 24';

async function signUp(email: string, firstName: string): Promise<void> {
  await app().run(`const session = window.__ORVANA_TEST__.session;
    await session.signUpWithEmail(${JSON.stringify(email)}, 'som-tam-42');
    await session.createOnboardingUserProfile(session.getState().user, { firstName: ${JSON.stringify(firstName)}, hasCompletedOnboardingV2: true });`);
}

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
  await signUp('mali@example.com', 'Mali');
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

it('refuses a PNG signature in front of an SVG drawing, and a picture wider than 4096 pixels', async () => {
  await signUp('niran@example.com', 'Niran');
  await openProfile();
  await clickDialogButton('Change Avatar');
  const alertSays = (text: string) => `return [...document.querySelectorAll('[role=dialog] [role=alert]')].some((alert) => alert.textContent.includes(${JSON.stringify(text)}))`;

  await app().run(CHOOSE_PNG_SIGNED_SVG);
  await app().waitForScript(alertSays('SVG drawings included, cannot be a profile photo'));
  await app().run(choose(drawnPng(4097, 1)));
  await app().waitForScript(alertSays('at most 4096 × 4096 pixels'));

  expect(await photoUrl()).toBeNull();
  expect(await storedPhotoPaths()).toEqual([]);
});
