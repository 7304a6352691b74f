// The worksheet in the real window: lesson 1.3 answered with the keyboard alone, one exercise
// of each type, checked, scored and rewarded; after a restart the checked exercises come back.
// Captures in dark and light, with right and wrong answers, are kept for a person to look at.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, display, restart } = useApp({ hooks: true });

const KEY = { tab: '\uE004', enter: '\uE007', down: '\uE015', right: '\uE014' } as const;
const press = (keys: string) => app().session.pressKeys(keys);

/** Where focus is: the exercise it is in (ex0, ex1, …) and what it is on. */
const focusIs = () =>
  app().execute<string>(`const e = document.activeElement;
    const card = e.closest('[data-exercise]');
    const where = card ? 'ex' + [...document.querySelectorAll('[data-exercise]')].indexOf(card) + ':' : '';
    return where + (e.dataset.action || e.dataset.tab || e.dataset.displayMode || e.dataset.side || e.closest('[data-area]')?.dataset.area || e.getAttribute('role') || e.tagName.toLowerCase());`);

async function tabTo(expected: string): Promise<void> {
  await press(KEY.tab);
  expect(await focusIs()).toBe(expected);
}

/** Presses `key` as often as it takes to get from one position to another in a list that wraps round. */
const steps = (key: string, from: number, to: number, length: number) => key.repeat((to - from + length) % length);

async function capture(name: string): Promise<void> {
  await app().run('await document.fonts.ready;');
  await new Promise((r) => setTimeout(r, 800));
  keepCapture(name, await display().capture());
}

const openWorksheet = async () => {
  await app().open('/lessons/1.3?tab=worksheet');
  await app().waitForScript('return !!document.querySelector("[data-section=worksheet] [data-exercise]")', 20_000);
};

/** Each exercise's state and, once checked, its tally without the icon's name. */
const checkedExercises = () =>
  app().execute<string[]>(`return [...document.querySelectorAll("[data-exercise]")].map((card) => {
    const tally = card.querySelector("[data-tally]");
    const text = tally ? [...tally.childNodes].filter((n) => !n.classList?.contains("material-symbols-sharp")).map((n) => n.textContent).join("") : "";
    return (card.dataset.exercise + " " + text).trim();
  })`);

let uid = '';

describe('the worksheet of lesson 1.3', () => {
  it('opens for a signed-in learner, Thai script for a reader', async () => {
    await app().createLearner('mali@example.com', 'khao-niao-7', { firstName: 'Mali', readingLevel: 'advanced' });
    uid = await app().cachedProfileUid();
    await openWorksheet();
    expect(await app().execute<string>('return document.querySelector("h1").textContent')).toBe('1.3: He, She, We: The People Around You');
    expect(await app().execute<string | null>('return document.querySelector("[role=radio][aria-checked=true]")?.dataset.displayMode')).toBe('thai');
    // Two notes, five exercises, no review item (no earlier lesson is in memory yet), and no convert button without a model.
    expect(await app().execute<number>('return document.querySelectorAll("[data-note]").length')).toBe(2);
    expect(await checkedExercises()).toEqual(['open', 'open', 'open', 'open', 'open']);
    expect(await app().execute<number>('return document.querySelectorAll("[data-action=convert]").length')).toBe(0);
    // The notes' "•" lines are list items.
    expect(await app().execute<number>('return document.querySelectorAll("[data-note] li").length')).toBe(3);
  });

  it('names its section in the address; an unknown section is the vocabulary, an unknown lesson goes home', async () => {
    await app().open('/lessons/1.3?tab=elsewhere');
    await app().waitForScript('return document.querySelector("[aria-current=page]")?.dataset.tab === "vocabulary"');
    await app().waitForScript('return !!document.querySelector("[data-section=vocabulary] [data-word]")');
    await app().open('/lessons/9.9?tab=worksheet');
    await app().waitForScript('return location.pathname === "/home"');
    await openWorksheet();
  });

  it('is answered with the keyboard alone, in tab order, and each check scores and rewards', async () => {
    for (const stop of ['home', 'hide-sidebar', 'vocabulary', 'worksheet', 'listeningSpeaking', 'test', 'thai']) await tabTo(stop);

    // Matching: Enter on a prompt goes over to the answers; Enter there links and comes back to the next prompt.
    await tabTo('ex0:left');
    const rightOrder = await app().execute<number[]>('return [...document.querySelectorAll("[data-side=right]")].map((b) => Number(b.dataset.pair))');
    const links = [0, 1, 2, 3, 5, 4];
    for (const [left, pair] of links.entries()) {
      await press(KEY.enter);
      expect(await focusIs()).toBe('ex0:right');
      await press(steps(KEY.down, left, rightOrder.indexOf(pair), rightOrder.length) + KEY.enter);
      if (left < 5) expect(await app().execute<string>('return document.activeElement.dataset.pair')).toBe(String(left + 1));
    }
    await tabTo('ex0:check');
    await press(KEY.enter);
    await app().waitForScript('return document.querySelectorAll("[data-exercise=checked]").length === 1');

    // Multiple choice: Enter picks the focused option; the arrows move between a question's options.
    await tabTo('ex1:radio');
    await press(KEY.enter);
    await tabTo('ex1:radio');
    await press(KEY.down + KEY.enter);
    await tabTo('ex1:radio');
    await press(KEY.enter);
    await tabTo('ex1:radio');
    await press(KEY.down + KEY.down + KEY.enter);
    await tabTo('ex1:check');
    await press(KEY.enter);
    await app().waitForScript('return document.querySelectorAll("[data-exercise=checked]").length === 2');

    // Fill in: the suggestion list's first word is picked with Enter; Enter again checks the exercise.
    await tabTo('ex2:combobox');
    await press('bpen');
    await app().waitForScript('return document.querySelector("[role=listbox] [aria-selected=true]")?.textContent.startsWith("เป็น")');
    await press(KEY.enter);
    await tabTo('ex2:combobox');
    await press('khrai' + KEY.enter);
    await tabTo('ex2:combobox');
    await press('rao' + KEY.enter);
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-exercise] input")].map((i) => i.value)')).toEqual(['เป็น', 'ใคร', 'เรา', '', '']);
    await press(KEY.enter);
    await app().waitForScript('return document.querySelectorAll("[data-exercise=checked]").length === 3');

    // Jumbled sentences: the first built right token by token, the second left unfinished.
    await tabTo('ex2:try-again');
    await tabTo('ex3:bank');
    let at = 0;
    for (const word of ['เขา', 'เป็น', 'เพื่อนบ้าน', 'ผม', 'ครับ']) {
      const bank = await app().execute<string[]>('return [...document.querySelectorAll("[data-sentence=\\"0\\"] [data-area=bank] [data-token]")].map((t) => t.dataset.token)');
      at = Math.min(at, bank.length - 1);
      await press(steps(KEY.right, at, bank.indexOf(word), bank.length) + KEY.enter);
      at = bank.indexOf(word);
    }
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-sentence=\\"0\\"] [data-area=line] [data-token]")].map((t) => t.dataset.token)')).toEqual([
      'เขา',
      'เป็น',
      'เพื่อนบ้าน',
      'ผม',
      'ครับ',
    ]);
    await tabTo('ex3:bank');
    await press(KEY.enter);
    for (const stop of ['ex3:line', 'ex3:bank', 'ex3:bank', 'ex3:check']) await tabTo(stop);
    await press(KEY.enter);
    await app().waitForScript('return document.querySelectorAll("[data-exercise=checked]").length === 4');

    expect(await checkedExercises()).toEqual(['checked 4/6 (67%)', 'checked 2/4 (50%)', 'checked 2/5 (40%)', 'checked 1/4 (25%)', 'open']);
    expect(await app().execute<string>('return document.querySelector("[data-score]").textContent')).toContain('You scored 9 out of 19 (47%)');
    expect(await app().execute<number>('return document.querySelectorAll("[data-expected]").length')).toBe(2 + 2 + 3 + 3);
    await app().waitForScript('return document.querySelector("[role=status] span")?.textContent === "+1"');
    // As checked: the learner's own links, the wrong ones too.
    await app().execute('document.querySelectorAll("[data-exercise]")[0].scrollIntoView({ block: "start" })');
    await capture('worksheet-checked-dark');

    // One point per right part, on top of the ten an account starts with.
    const learner = await app().run<{ totalPoints: number; worksheetProgress: Record<string, Record<string, { results: boolean[] }>> }>(
      `const hooks = window.__ORVANA_TEST__;
       const snapshot = await (await hooks.cloud.services()).store.getDoc(hooks.cloud.doc('users', ${JSON.stringify(uid)}));
       return snapshot.data();`,
    );
    expect(learner.totalPoints).toBe(10 + 9);
    expect(Object.keys(learner.worksheetProgress['1.3']!).sort()).toEqual(['2', '3', '4', '5']);
    expect(learner.worksheetProgress['1.3']!['3']!.results).toEqual([true, false, true, false]);
  });

  it('comes back checked after a restart, and looks finished in dark and light', async () => {
    await restart({});
    await app().execute('localStorage.setItem("orvana-theme-mode", "dark")');
    await openWorksheet();
    expect(await checkedExercises()).toEqual(['checked 4/6 (67%)', 'checked 2/4 (50%)', 'checked 2/5 (40%)', 'checked 1/4 (25%)', 'open']);
    expect(await app().execute<string>('return document.querySelector("[data-score]").dataset.score')).toBe('47');
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-exercise] input")].map((i) => i.value)')).toEqual(['เป็น', 'ใคร', '', '', '']);

    await app().execute('document.querySelector("[data-score]").scrollIntoView({ block: "start" })');
    await capture('worksheet-dark');
    await app().execute('document.querySelectorAll("[data-exercise]")[2].scrollIntoView({ block: "start" })');
    await capture('worksheet-fill-in-dark');
    await app().execute('localStorage.setItem("orvana-theme-mode", "light")');
    await openWorksheet();
    await app().execute('document.querySelectorAll("[data-exercise]")[0].scrollIntoView({ block: "start" })');
    await capture('worksheet-light');
    await app().execute('document.querySelectorAll("[data-exercise]")[3].scrollIntoView({ block: "start" })');
    await capture('worksheet-jumbled-light');
    // Romanization, for learners who do not read Thai yet.
    await app().click('[data-display-mode=romanization]');
    await app().execute('document.querySelectorAll("[data-exercise]")[1].scrollIntoView({ block: "start" })');
    await capture('worksheet-romanization-light');
    expect(await app().execute<string>('return document.querySelectorAll("[data-exercise]")[1].textContent')).toContain('kháo bpen khrai');
    await app().execute('localStorage.setItem("orvana-theme-mode", "dark")');
  });
});
