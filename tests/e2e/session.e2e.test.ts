// Session and sign-in in the real window on the local back end: an account made on the sign-in
// screen, sign-out and sign-in again, a restart that lands signed in, deep paths that survive a
// reload, the offline notice, the data export in Downloads and an account deletion that leaves no
// learner data in IndexedDB. Captures of the sign-in screen and the profile dialog are kept.

import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const EMAIL = 'ana.silva@example.com';
const PASSWORD = 'kaeng-som-6';

const { app, display, restart } = useApp();

const location = () => app().execute<string>('return location.pathname + location.search');
const waitForPath = (path: string) => app().waitForScript(`return location.pathname + location.search === ${JSON.stringify(path)}`);
const waitForScreen = (screen: string) => app().waitForScript(`return !!document.querySelector('[data-screen="${screen}"]')`);

/** Clicks the enabled button whose label (its text without icon names) is exactly `text` inside `scope`. */
async function clickText(text: string, scope = 'body'): Promise<void> {
  const find = `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})].find((b) => !b.disabled &&
    [...b.childNodes].filter((n) => !n.classList?.contains('material-symbols-sharp')).map((n) => n.textContent).join('').trim() === ${JSON.stringify(text)})`;
  await app().waitForScript(`return !!${find}`);
  await app().run(`${find}.click();`);
}

async function typeInto(selector: string, text: string): Promise<void> {
  await app().waitForScript(`return !!document.querySelector(${JSON.stringify(selector)})`);
  await app().session.typeInto(selector, text);
}

async function setTheme(mode: 'dark' | 'light'): Promise<void> {
  await app().execute(`localStorage.setItem('orvana-theme-mode', ${JSON.stringify(mode)})`);
}

/** The whole screen, title bar included, once fonts and pictures have settled. */
async function capture(name: string): Promise<void> {
  await app().run('await document.fonts.ready; await Promise.all([...document.images].map((image) => image.decode().catch(() => undefined)));');
  await new Promise((r) => setTimeout(r, 800));
  keepCapture(name, await display().capture());
}

/** The learner's records in the local back end's IndexedDB: documents, files and accounts that name them. */
async function learnerRecordsInIndexedDb(uid: string): Promise<string[]> {
  return (await app().localBackendRecords())
    .filter(({ record }) => JSON.stringify(record).includes(uid))
    .map(({ store, record }) => `${store}: ${record.path || record.key || record.uid || '?'}`);
}

const uid = () => app().cachedProfileUid();

describe('a fresh installation', () => {
  it('goes to onboarding, and the sign-in screen offers e-mail only and says the data stays here', async () => {
    await waitForPath('/onboarding');
    await app().open('/auth?mode=signIn');
    await waitForScreen('sign-in');
    await app().waitForScript('return document.querySelector("[data-screen=sign-in]").textContent.includes("stay on this computer")');
    const text = await app().execute<string>('return document.querySelector("[data-screen=sign-in]").textContent');
    expect(text).toContain('Your account and progress stay on this computer.');
    expect(text).not.toContain('Google');
    expect(await app().execute<string>('return document.title')).toBe('Orvana: Real-time Conversation Practice');
    // The e-mail fields keep their autofill hints; the rule of the rest of the app leaves them alone.
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-screen=sign-in] input")].map((i) => i.name + ":" + i.autocomplete)')).toEqual([
      'email:email',
      'password:current-password',
    ]);
    await setTheme('dark');
    await app().open('/auth?mode=signIn');
    await waitForScreen('sign-in');
    await capture('sign-in-dark');
    await setTheme('light');
    await app().open('/auth?mode=create');
    await waitForScreen('sign-in');
    await capture('sign-in-create-light');
    await setTheme('dark');
  });

  it('checks the form before sending and explains that local accounts cannot be reset by e-mail', async () => {
    await app().open('/auth?mode=create');
    await typeInto('[data-screen=sign-in] input[name=email]', EMAIL);
    await typeInto('[data-screen=sign-in] input[name=password]', PASSWORD);
    await typeInto('[data-screen=sign-in] input[name=confirm-password]', 'something-else');
    await clickText('Create Account', '[data-screen=sign-in] form');
    await app().waitForScript('return document.querySelector("[role=alert]")?.textContent === "Passwords do not match"');
    await app().open('/auth?mode=signIn');
    await clickText('Forgot your password?');
    await app().waitForScript('return document.querySelector("[data-screen=sign-in]").textContent.includes("cannot be reset by email")');
  });
});

describe('an account on this computer', () => {
  it('is created on the sign-in screen and goes on to onboarding', async () => {
    await app().open('/auth?mode=create');
    await typeInto('[data-screen=sign-in] input[name=email]', EMAIL);
    await typeInto('[data-screen=sign-in] input[name=password]', PASSWORD);
    await typeInto('[data-screen=sign-in] input[name=confirm-password]', PASSWORD);
    await app().click('[data-screen=sign-in] input[type=checkbox]');
    await clickText('Create Account', '[data-screen=sign-in] form');
    await waitForPath('/onboarding');
    expect(await app().execute<string>('return localStorage.getItem("orvana-auth-hint")')).toBe('true');
    expect(JSON.parse(await app().execute<string>('return localStorage.getItem("orvana-onboarding-v2")')).stepId).toBe('reason');
    // Onboarding writes the learner document when it finishes; here the session does it directly.
    await app().waitForScript('return !!window.__ORVANA_TEST__');
    await app().run(`const session = window.__ORVANA_TEST__.session;
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Ana', lastName: 'Silva', hasCompletedOnboardingV2: true });`);
    await app().open('/');
    await waitForPath('/home');
    await waitForScreen('home');
  });

  it('signs out to the sign-in screen, signs in again, and a restart lands signed in', async () => {
    await app().click('[data-footer="sign-out"]');
    await waitForPath('/auth?mode=signIn');
    expect(await app().execute<string | null>('return localStorage.getItem("orvana-auth-hint")')).toBeNull();
    expect(await app().execute<string>('return localStorage.getItem("orvana-has-opened-app")')).toBe('true');
    expect(await uid()).toBe('');

    await typeInto('[data-screen=sign-in] input[name=email]', EMAIL);
    await typeInto('[data-screen=sign-in] input[name=password]', 'wrong-password');
    await clickText('Sign In', '[data-screen=sign-in] form');
    await app().waitForScript('return document.querySelector("[role=alert]")?.textContent.startsWith("Invalid password.")');
    await app().execute('document.querySelector("[data-screen=sign-in] input[name=password]").select()');
    await typeInto('[data-screen=sign-in] input[name=password]', PASSWORD);
    await clickText('Sign In', '[data-screen=sign-in] form');
    await waitForPath('/home');

    await restart();
    await waitForPath('/home');
    await app().waitForScript('return !!document.querySelector("[data-action=open-profile]")');
    expect(await app().execute<string>('return document.querySelector("[data-action=open-profile]").textContent')).toBe('Ana');
  });

  it('reloading a deep path lands on the same screen', async () => {
    await app().open('/lessons/1.3?tab=worksheet');
    await waitForScreen('lesson');
    expect(await location()).toBe('/lessons/1.3?tab=worksheet');
    await app().open('/conversation/abc');
    await waitForPath('/home');
  });

  it('shows the offline notice when a feature asks for the network while offline', async () => {
    await app().click('[data-action="open-profile"]');
    await app().waitForScript('return !!document.querySelector("[role=dialog]")');
    await clickText('Edit Profile', '[role=dialog]');
    await app().execute('window.dispatchEvent(new Event("offline"))');
    await app().click('[data-action="write-in-thai"]');
    await app().waitForScript('return !!document.querySelector("[data-overlay=offline-notice]")');
    expect(await app().execute<string>('return document.querySelector("[data-overlay=offline-notice] h2").textContent')).toContain('Try Again When You’re Online');
    await app().execute('window.dispatchEvent(new Event("online"))');
    await app().waitForScript('return !document.querySelector("[data-overlay=offline-notice]")');
    // Online but with no model service: the editor says so, and still saves what was written.
    await app().click('[data-action="write-in-thai"]');
    await app().waitForScript('return document.querySelector("[role=dialog] [role=status]")?.textContent.includes("language model service")');
    await capture('profile-editor-dark');
    await app().execute('document.querySelector("[role=dialog] textarea").focus()');
    await typeInto('[role=dialog] textarea', 'I live in Chiang Mai and speak Thai at the market.');
    await app().click('[data-action="save-profile"]');
    await app().waitForScript('return [...document.querySelectorAll("[role=dialog] h2")].some((h) => h.textContent === "Profile")');
    const context = await app().execute<string>(`return JSON.parse(localStorage.getItem('orvana-user-profile:' + ${JSON.stringify(await uid())})).profile.learnerPersonalContext`);
    expect(context).toBe('I live in Chiang Mai and speak Thai at the market.');
  });

  it('the profile dialog looks finished in dark and light', async () => {
    await clickText('Change Avatar', '[role=dialog]');
    await app().click('[role=dialog] [aria-label="Avatar 3"]');
    await app().waitForScript('return document.querySelector("[role=dialog] [aria-label=\\"Avatar 3\\"]").getAttribute("aria-pressed") === "true"');
    await capture('profile-dialog-dark');
    await app().click('[role=dialog] button[aria-label="Close"]');
    await setTheme('light');
    await app().open('/home');
    await app().waitForScript('return !!document.querySelector("[data-action=open-profile]")');
    await app().click('[data-action="open-profile"]');
    await clickText('Change Avatar', '[role=dialog]');
    await capture('profile-dialog-light');
    await app().click('[role=dialog] button[aria-label="Close"]');
    await setTheme('dark');
  });

  it('exports the data into the Downloads folder', async () => {
    await app().open('/home');
    await app().waitForScript('return !!document.querySelector("[data-action=open-profile]")');
    await app().click('[data-action="open-profile"]');
    await app().click('[data-action="export-data"]');
    await app().waitForScript('return document.querySelector("[role=dialog] [role=status]")?.textContent === "Your data was saved to your Downloads folder."');
    const folder = join(app().home, 'Downloads');
    await expect.poll(() => (existsSync(folder) ? readdirSync(folder) : []).filter((name) => name.startsWith('orvana-data-'))).toHaveLength(1);
    const [file] = readdirSync(folder).filter((name) => name.startsWith('orvana-data-'));
    expect(file).toMatch(/^orvana-data-Ana-\d{4}-\d{2}-\d{2}\.json$/);
    const exported = JSON.parse(readFileSync(join(folder, file!), 'utf8'));
    expect(exported).toMatchObject({ exportVersion: '1.1', profile: { uid: await uid(), email: EMAIL, firstName: 'Ana' } });
    expect(exported.accountData.learnerPersonalContext).toBe('I live in Chiang Mai and speak Thai at the market.');
    await app().click('[role=dialog] button[aria-label="Close"]');
  });

  it('deletes the account and leaves no learner data in IndexedDB', async () => {
    const learner = await uid();
    expect(learner).not.toBe('');
    expect((await learnerRecordsInIndexedDb(learner)).length).toBeGreaterThan(0);
    await app().click('[data-action="open-profile"]');
    await clickText('Edit Profile', '[role=dialog]');
    await app().click('[data-action="delete-account"]');
    await app().click('[data-action="confirm-delete"]');
    await waitForPath('/auth?mode=signIn');
    expect(await learnerRecordsInIndexedDb(learner)).toEqual([]);
    expect(await uid()).toBe('');
    await typeInto('[data-screen=sign-in] input[name=email]', EMAIL);
    await typeInto('[data-screen=sign-in] input[name=password]', PASSWORD);
    await clickText('Sign In', '[data-screen=sign-in] form');
    await app().waitForScript('return document.querySelector("[role=alert]")?.textContent === "No account found with this email"');
  });
});
