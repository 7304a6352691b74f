// Flashcards in the real window: lesson 1.3's vocabulary, a deck run with the keyboard alone
// (one word missed and met again in the retry pass), the answers in the review schedule and the
// set's points; after a restart the mastery panel shows the progress. Captures of a card's front
// and back and of write mode, dark and light, are kept for a person to look at.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, display, restart } = useApp({ hooks: true });

const KEY = { left: '\uE012', right: '\uE014', escape: '\uE00C', enter: '\uE007' } as const;
const press = (keys: string) => app().session.pressKeys(keys);

async function capture(name: string): Promise<void> {
  await app().run('await document.fonts.ready;');
  await new Promise((r) => setTimeout(r, 700));
  keepCapture(name, await display().capture());
}

const openVocabulary = async () => {
  await app().open('/lessons/1.3?tab=vocabulary');
  await app().waitForScript('return !!document.querySelector("[data-section=vocabulary] [data-word]")', 20_000);
};

/** The current card as "word position/size", once it takes input; "complete" at the end of the set. */
const readyCard = async (): Promise<string> => {
  await app().waitForScript('const run = document.querySelector("[data-run]"); return !run || run.dataset.run === "complete" || !run.dataset.locked');
  return app().execute<string>(`const run = document.querySelector("[data-run]");
    if (!run) return "none";
    if (run.dataset.run === "complete") return "complete";
    return run.dataset.word + " " + run.querySelector("[data-position]").dataset.position;`);
};

const learnerDocument = (uid: string) =>
  app().run<{ totalPoints: number; reviewSchedule: Record<string, { lessonId: string; streak: number; dueAt: number | null }> }>(
    `const hooks = window.__ORVANA_TEST__;
     const snapshot = await (await hooks.cloud.services()).store.getDoc(hooks.cloud.doc('users', ${JSON.stringify(uid)}));
     return snapshot.data();`,
  );

const mastery = () =>
  app().execute<{ percent: string; counts: Record<string, string> }>(`const panel = document.querySelector("[data-mastery]");
    return { percent: panel.dataset.mastery, counts: Object.fromEntries([...panel.querySelectorAll("[data-category]")].map((c) => [c.dataset.category, c.querySelector("dd").textContent])) };`);

let uid = '';
let wordCount = 0;
const answered: Record<string, number> = {};

describe('the flashcards of lesson 1.3', () => {
  it('lists the words with no progress yet, for a new learner', async () => {
    await app().createLearner('somchai@example.com', 'som-tam-42', { firstName: 'Somchai' });
    uid = await app().cachedProfileUid();
    await openVocabulary();
    wordCount = await app().execute<number>('return document.querySelectorAll("[data-word]").length');
    expect(wordCount).toBeGreaterThan(7);
    expect(await mastery()).toEqual({ percent: '0', counts: { new: String(wordCount), learning: '0', almost: '0', mastered: '0' } });
    expect(await app().execute<string>('return document.querySelector("[data-action=start-flashcards]").textContent')).toBe('stylePractice Flashcards');
    // Without a model, no Deep Explain is offered.
    expect(await app().execute<number>('return document.querySelectorAll("[data-action=deep-explain]").length')).toBe(0);
  });

  it('runs a deck with the keyboard alone: Space, the arrows, W, G, 1 and 2; a miss comes back in a retry pass', async () => {
    await press(' ');
    let card = await readyCard();
    expect(card).toMatch(/ 1\/7$/);
    // The legend names the keys bound; Escape leaves the run without points.
    expect(await app().execute<string>('return document.querySelector("[data-shortcuts]").textContent')).toContain('Space');
    await press(KEY.escape);
    await app().waitForScript('return !document.querySelector("[data-run]")');

    await press(' ');
    const rightKeys = [KEY.right, 'g', '2', 'G'];
    let missed = '';
    let turns = 0;
    for (card = await readyCard(); card !== 'complete' && card !== 'none'; card = await readyCard()) {
      const word = card.split(' ')[0]!;
      await press(' ');
      await app().waitForScript('return !!document.querySelector("[data-action=right]")');
      const miss = turns === 2;
      if (miss) missed = word;
      await press(miss ? [KEY.left, 'w', '1'][turns % 3]! : rightKeys[turns % 4]!);
      answered[word] = (answered[word] ?? 0) + 1;
      turns += 1;
      if (turns === 7) expect(await readyCard()).toBe(`${missed} 1/1`);
    }
    expect(turns).toBe(8);
    await app().waitForScript('return !document.querySelector("[data-run]")', 5000);

    // Five points for the set, on top of the ten an account starts with; the award lands just after the run.
    await expect.poll(async () => (await learnerDocument(uid)).totalPoints, { timeout: 5000 }).toBe(10 + 5);
    const learner = await learnerDocument(uid);
    const schedule = learner.reviewSchedule;
    expect(Object.keys(schedule).sort()).toEqual(Object.keys(answered).sort());
    for (const [word, entry] of Object.entries(schedule)) {
      expect(entry.lessonId).toBe('1.3');
      // The missed word went to 1 and then, right in the retry pass, to 2.
      expect(entry.streak).toBe(word === missed ? 2 : 1);
      expect(entry.dueAt).toBeGreaterThan(Date.now() / 1000);
    }
  });

  it('shows the progress in the mastery panel after a restart', async () => {
    await restart({});
    await app().execute('localStorage.setItem("orvana-theme-mode", "dark")');
    await openVocabulary();
    // 6 words at 1 and one at 2, of 3 each per word.
    const percent = Math.round((8 / (3 * wordCount)) * 100);
    await app().waitForScript(`return document.querySelector("[data-mastery]")?.dataset.mastery === "${percent}"`);
    expect(await mastery()).toEqual({ percent: String(percent), counts: { new: String(wordCount - 7), learning: '6', almost: '1', mastered: '0' } });
    expect(await app().execute<string>('return document.querySelector("[data-action=start-flashcards]").textContent')).toBe('styleContinue Practicing');
    await capture('flashcards-overview-dark');
    // A word named in the address is highlighted in the list.
    await app().open(`/lessons/1.3?tab=vocabulary&word=${encodeURIComponent('ตำรวจ')}`);
    await app().waitForScript('return document.querySelector("[data-focused]")?.dataset.word === "ตำรวจ"');
  });

  it('looks finished: a card front and back, and write mode, in dark and light', async () => {
    for (const mode of ['dark', 'light']) {
      await app().execute(`localStorage.setItem("orvana-theme-mode", "${mode}"); localStorage.setItem("flashcards_writeMode:v1", "false")`);
      await openVocabulary();
      await press(' ');
      await readyCard();
      await capture(`flashcards-front-${mode}`);
      await press(' ');
      await app().waitForScript('return !!document.querySelector("[data-action=right]")');
      await capture(`flashcards-back-${mode}`);
      await press(KEY.escape);
    }

    // Write mode deals words known twice as typing cards: the meaning, and the Thai to type.
    await app().run(`const hooks = window.__ORVANA_TEST__;
      const store = (await hooks.cloud.services()).store;
      const ref = hooks.cloud.doc('users', ${JSON.stringify(uid)});
      const words = [...document.querySelectorAll("[data-word]")].map((row) => row.dataset.word);
      const dueAt = Math.floor(Date.now() / 1000) + 86400;
      await store.updateDoc(ref, { reviewSchedule: Object.fromEntries(words.map((word) => [word, { lessonId: '1.3', streak: 2, dueAt }])) });`);
    for (const mode of ['dark', 'light']) {
      await app().execute(`localStorage.setItem("orvana-theme-mode", "${mode}"); localStorage.setItem("flashcards_writeMode:v1", "true")`);
      await openVocabulary();
      await press(' ');
      await app().waitForScript('return document.querySelector("[data-run]")?.dataset.kind === "write"');
      await app().waitForScript('return document.activeElement?.dataset.field === "write-answer"');
      await capture(`flashcards-write-${mode}`);
      const word = await app().execute<string>('return document.querySelector("[data-run]").dataset.word');
      await press(`${word}  ` + KEY.enter);
      await app().waitForScript('return document.querySelector("[data-write-result]")?.dataset.writeResult === "right"');
      await capture(`flashcards-write-checked-${mode}`);
      await press(KEY.enter);
      await app().waitForScript('return document.querySelector("[data-run]")?.dataset.word !== ' + JSON.stringify(word));
      await press(KEY.escape);
    }
    await app().execute('localStorage.setItem("orvana-theme-mode", "dark")');
  });
});
