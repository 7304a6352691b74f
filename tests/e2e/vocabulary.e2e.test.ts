// My Dictionary in the real window on the local back end, with no language model: a word typed in
// the add-word dialog gets its romanization and meaning from the Orvana Dictionary, is saved, shows
// beside the course words at their review stages, and is still there after a restart. Captures of
// the screen, dark and light, are kept.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, display, restart } = useApp({ hooks: true });

const DAY = 86_400;
/** Course words at every review stage: learned, mastered, almost, learning and new. */
const SCHEDULE = {
  ผม: { lessonId: '1.1', streak: 9, dueAt: null },
  คุณ: { lessonId: '1.1', streak: 5, dueAt: 2_000_000_000 },
  ชื่อ: { lessonId: '1.1', streak: 3, dueAt: 2_000_000_000 + DAY },
  สบายดี: { lessonId: '1.2', streak: 2, dueAt: 1_700_000_000 },
  ใช่: { lessonId: '1.2', streak: 1, dueAt: 1_700_000_000 },
  ไม่: { lessonId: '1.2', streak: 0, dueAt: 1_700_000_000 },
};

const screenText = () => app().execute<string>('return document.querySelector("[data-screen=my-dictionary]")?.textContent ?? ""');
const rowTexts = () => app().execute<string[]>('return [...document.querySelectorAll("li[data-word]")].map((row) => row.dataset.mastery + " " + row.dataset.word)');
const fieldValue = (name: string) => app().execute<string>(`return document.querySelector('[role=dialog] input[name=${name}]').value`);

/** Clicks the enabled button whose own words (its icon's name aside) are exactly `text`. */
async function clickText(text: string, scope = 'body'): Promise<void> {
  const find = `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})].find((b) => !b.disabled &&
    [...b.childNodes].filter((n) => !n.classList?.contains('material-symbols-sharp')).map((n) => n.textContent).join('').trim() === ${JSON.stringify(text)})`;
  await app().waitForScript(`return !!${find}`);
  await app().run(`${find}.click();`);
}

async function openMyDictionary(): Promise<void> {
  await app().open('/vocabulary');
  await app().waitForScript('const screen = document.querySelector("[data-screen=my-dictionary]"); return !!screen && !screen.textContent.includes("Loading...")', 30_000);
}

/** The whole screen, title bar included, once fonts have settled. */
async function capture(name: string): Promise<void> {
  await app().run('await document.fonts.ready;');
  await new Promise((resolve) => setTimeout(resolve, 800));
  keepCapture(name, await display().capture());
}

/** Adds a word through the dialog, typing the Thai and whatever of the rest is given. */
async function addWord(thai: string, own: { phonetic?: string; translation?: string } = {}): Promise<void> {
  await clickText('Add Words');
  await app().waitForScript('return !!document.querySelector("[role=dialog] input[name=thai]")');
  await app().session.typeInto('[role=dialog] input[name=thai]', thai);
  await app().waitForScript('return !!document.querySelector("[role=dialog] [data-lookup=found], [role=dialog] [data-lookup=missing]")');
  if (own.phonetic) await app().session.typeInto('[role=dialog] input[name=phonetic]', own.phonetic);
  if (own.translation) await app().session.typeInto('[role=dialog] input[name=translation]', own.translation);
}

describe('My Dictionary', () => {
  it('signs a learner in with course words at several review stages', async () => {
    await app().run(
      `const [schedule] = args;
       const hooks = window.__ORVANA_TEST__;
       const { auth } = await hooks.cloud.services();
       const user = await auth.createUserWithEmailAndPassword('dao@orvana.test', 'khao-phat-9');
       await hooks.session.createOnboardingUserProfile(user, { firstName: 'Dao', hasCompletedOnboardingV2: true });
       await hooks.session.updateUserProfile({ reviewSchedule: schedule });`,
      SCHEDULE,
    );
    await openMyDictionary();
    expect(await screenText()).toContain('5 words encountered');
    expect(await rowTexts()).toEqual(['mastered ผม', 'mastered คุณ', 'mastered ชื่อ', 'familiar สบายดี', 'familiar ใช่']);
  });

  it('adds ข้าวผัด offline: the dictionary fills in its romanization and meaning', async () => {
    await addWord('ข้าวผัด');
    await app().waitForScript('return document.querySelector("[role=dialog] [data-lookup]").dataset.lookup === "found"');
    const phonetic = await fieldValue('phonetic');
    expect(phonetic).toMatch(/^kh[âa]/);
    expect((await fieldValue('translation')).toLowerCase()).toContain('fried rice');
    expect(await app().execute<string>('return document.querySelector("[role=dialog]").textContent')).toContain('need a language model');
    await capture('add-word-dialog');
    await clickText('Continue', '[role=dialog]');
    await clickText('Save', '[role=dialog]');
    await app().waitForScript('return !document.querySelector("[role=dialog]")');
    await app().waitForScript('return !!document.querySelector("li[data-word=ข้าวผัด]")');
    expect(await screenText()).toContain(phonetic);
  });

  it('keeps what the learner types over the dictionary', async () => {
    await addWord('ส้มตำ', { translation: ' (spicy)' });
    expect(await fieldValue('translation')).toMatch(/ \(spicy\)$/);
    await clickText('Continue', '[role=dialog]');
    await clickText('Save', '[role=dialog]');
    await app().waitForScript('return !document.querySelector("[role=dialog]")');
    await app().waitForScript('return !!document.querySelector("li[data-word=ส้มตำ]")');
    expect((await rowTexts()).slice(-2)).toEqual(['learning ข้าวผัด', 'learning ส้มตำ']);
    expect(await screenText()).toContain('7 words encountered');
  });

  it('looks finished, dark and light', async () => {
    await app().execute(`localStorage.setItem('orvana-theme-mode', 'dark')`);
    await openMyDictionary();
    await capture('my-dictionary-dark');
    await app().execute(`localStorage.setItem('orvana-theme-mode', 'light')`);
    await openMyDictionary();
    await capture('my-dictionary-light');
    await app().execute(`localStorage.setItem('orvana-theme-mode', 'dark')`);
  });

  it('still has the saved words after a restart', async () => {
    await restart();
    await openMyDictionary();
    expect((await rowTexts()).slice(-2)).toEqual(['learning ข้าวผัด', 'learning ส้มตำ']);
  });
});
