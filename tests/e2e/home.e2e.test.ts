// The home screen in the real window: a learner halfway through unit 2 finds that unit open and
// each lesson opening at the section they are at; a new learner lands on it and is pointed at
// lesson 1.0 and today's plan; a 15-minute plan is started from the keyboard, its task's timer
// pauses while the window is away and completes the task after a restart (seeded a few seconds
// short, never waited out); the plan and its progress survive restarts. Captures are kept for a
// person.

import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, display, restart } = useApp({ hooks: true });

const KEY = { tab: '\uE004', enter: '\uE007' } as const;
const DAY = new Date().toLocaleDateString('sv-SE');
const FIRST_TASK = `flashcards-1.0-${DAY}`;
const { version } = JSON.parse(readFileSync(new URL('../../package.json', import.meta.url), 'utf8')) as { version: string };

async function capture(name: string): Promise<void> {
  // Fonts, then two frames, so that a page just opened has been painted on the screen.
  await app().run('await document.fonts.ready; await new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f)));');
  await new Promise((settle) => setTimeout(settle, 1200));
  keepCapture(name, await display().capture());
}

async function openHome(): Promise<void> {
  await app().open('/home');
  await app().waitForScript('return !!document.querySelector("[data-screen=home] [data-plan-state]:not([data-plan-state=loading])")', 20_000);
}

/** Captures home dark and light, wide and at the window's narrowest. */
async function captureHome(name: string): Promise<void> {
  for (const mode of ['dark', 'light'] as const) {
    await app().execute(`localStorage.setItem('orvana-theme-mode', '${mode}')`);
    await openHome();
    await capture(`home-${name}-${mode}-wide`);
    await app().session.setWindowRect({ width: 390, height: 640 });
    await app().waitForScript('return window.innerWidth <= 400');
    await capture(`home-${name}-${mode}-narrow`);
    await app().session.setWindowRect({ width: 1280, height: 900 });
    await app().waitForScript('return window.innerWidth > 1000');
  }
  await app().execute(`localStorage.setItem('orvana-theme-mode', 'dark')`);
}

const text = (selector: string) => app().execute<string>(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? ''`);

describe('a learner halfway through unit 2', () => {
  /** Unit 2's lessons: the one being worked on (its words known, its worksheet not done) and the next. */
  let current = '';
  let next = '';

  it('finds unit 2 open and each lesson opening at its section', async () => {
    [current, next] = await app().run<string[]>(`const hooks = window.__ORVANA_TEST__;
      await hooks.session.signUpWithEmail('dao@example.com', 'pad-thai-9');
      await hooks.session.createOnboardingUserProfile(hooks.session.getState().user, { firstName: 'Dao', hasCompletedOnboardingV2: true });
      const summary = hooks.catalogSummary;
      const unit = (n) => summary.filter((lesson) => lesson.id.startsWith(n + '.'));
      const unit2 = unit(2);
      const half = Math.floor(unit2.length / 2);
      const done = [...unit(1), ...unit2.slice(0, half)];
      const current = unit2[half];
      const day = Math.floor(Date.now() / 1000) + 86400;
      const schedule = {};
      for (const lesson of [...done, current]) for (const word of lesson.contentSummary.vocabularyWords) schedule[word] = { lessonId: lesson.id, streak: 3, dueAt: day };
      await hooks.session.updateUserProfile({
        testScores: Object.fromEntries(done.map((lesson, i) => [lesson.id, 70 + (i * 7) % 30])),
        unitTestScores: { '1': { score: 88, datePassed: '2026-12-01', isPlacementTest: false, totalQuestions: 40, correctAnswers: 35 } },
        reviewSchedule: schedule,
      });
      return [current.id, unit2[half + 1].id];`);
    await openHome();
    await app().waitForScript(`return !!document.querySelector('[data-lesson="${current}"]')`);
    expect(await app().execute<string>('return document.querySelector("[data-screen=home]").dataset.firstDay')).toBe('false');
    expect(await app().execute<string>('return document.querySelector("[data-unit=\'2\'] button").getAttribute("aria-expanded")')).toBe('true');
    expect(await app().execute<string>('return document.querySelector("[data-unit=\'1\'] button").getAttribute("aria-expanded")')).toBe('false');
    // Its plan: the worksheet of the lesson whose words are known.
    await app().click('[data-action=start-plan]');
    await app().waitForScript(`return !!document.querySelector('[data-task^="worksheet-${current}-"]')`);
    await captureHome('unit2');

    // The footer ends with the version; this build names no release notes page.
    expect(await app().execute<string>('return document.querySelector("[data-footer=version]").textContent')).toBe(`Version ${version}`);
    // Once the ability estimate exists, the footer offers the progress analysis.
    await app().waitForScript('return !!document.querySelector("[data-footer=my-progress]")', 20_000);
    await app().click('[data-footer=my-progress]');
    await app().waitForScript('return /^A[0-2]|^B[12]|^C[12]/.test(document.querySelector("[role=dialog] [data-progress=level] p")?.textContent ?? "")');
    expect(await app().execute<number>('return document.querySelectorAll("[role=dialog] [data-skill-score]").length')).toBe(4);
    await capture('home-unit2-progress');
    await app().click('[role=dialog] button[aria-label="Close"]');
    // The search finds it too.
    await app().session.typeInto('[role=combobox]', 'progress');
    await app().click('[data-hit="setting:my-progress"]');
    await app().waitForScript('return !!document.querySelector("[role=dialog] [data-progress=level]")');
    await app().click('[role=dialog] button[aria-label="Close"]');

    await app().click(`[data-lesson="${current}"]`);
    await app().waitForScript(`return location.pathname === '/lessons/${current}' && document.querySelector('[aria-current=page]')?.dataset.tab === 'worksheet'`);
    await openHome();
    await app().click(`[data-lesson="${next}"]`);
    await app().waitForScript(`return location.pathname === '/lessons/${next}' && document.querySelector('[aria-current=page]')?.dataset.tab === 'vocabulary'`);
  });
});

describe('a new learner', () => {
  it('lands on home, pointed at lesson 1.0 and today\'s plan', async () => {
    await app().run(`const session = window.__ORVANA_TEST__.session;
      await session.signOut();
      await session.signUpWithEmail('lek@example.com', 'som-tam-4');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Lek', hasCompletedOnboardingV2: true });`);
    await app().open('/');
    await app().waitForScript('return location.pathname === "/home"', 20_000);
    await openHome();
    expect(await app().execute<string>('return document.querySelector("[data-screen=home]").dataset.firstDay')).toBe('true');
    expect(await app().execute<string>('return document.querySelector("[data-action=first-lesson]").getAttribute("href")')).toBe('/lessons/1.0?tab=vocabulary');
    expect(await app().execute<string>('return document.querySelector("[data-card=todays-plan]").dataset.planState')).toBe('choosing');
    // Unit 1 is open; the review waits for a first test or flashcard; skills to come lead nowhere.
    expect(await app().execute<string>('return document.querySelector("[data-unit=\'1\'] button").getAttribute("aria-expanded")')).toBe('true');
    expect(await text('[data-card=review] [data-status]')).toBe('Finish a lesson test or practise flashcards to unlock reviews');
    expect(await app().execute<boolean[]>('return [...document.querySelectorAll("[data-skill]")].map((tile) => tile.disabled)')).toEqual([true, true, true, true, true, true]);
    // The frame's placeholder bar is gone: the search sits in home's own header.
    expect(await app().execute<boolean>('return !!document.querySelector("[data-screen=home] header input") && !document.querySelector("[data-screen=not-ready]")')).toBe(true);
    await captureHome('new');
  });

  it('starts a 15-minute plan and opens its task from the keyboard, with the timer running', async () => {
    await openHome();
    await app().click('[data-budget="15"]');
    await app().click('[data-action=start-plan]');
    await app().waitForScript(`return !!document.querySelector('[data-task="${FIRST_TASK}"]')`);
    expect(await app().execute<number>('return document.querySelectorAll("[data-task]").length')).toBe(1);
    await app().execute(`document.querySelector('[data-task="${FIRST_TASK}"]').focus()`);
    await app().session.pressKeys(KEY.enter);
    await app().waitForScript('return location.pathname === "/lessons/1.0" && location.search === "?tab=vocabulary"');
    await app().waitForScript(`return document.querySelector('[data-task-timer]')?.dataset.taskTimer === '${FIRST_TASK}'`);
    expect(await text('[data-task-timer] [data-remaining]')).toMatch(/^(10:00|9:5\d)$/);
  });

  it('pauses the timer while the window is unfocused or hidden', async () => {
    await app().waitForScript('return document.querySelector("[data-task-timer]")?.dataset.paused === "false"');
    const giveBack = await display().focusAnotherWindow();
    await app().waitForScript('return document.querySelector("[data-task-timer]").dataset.paused === "true"', 5000);
    const stored = await app().execute<{ accumulatedMs: number; isPaused: boolean }>('return JSON.parse(localStorage.getItem("todaysPlan_activeTask"))');
    expect(stored.isPaused).toBe(true);
    await new Promise((wait) => setTimeout(wait, 2500));
    const later = await app().execute<{ accumulatedMs: number }>('return JSON.parse(localStorage.getItem("todaysPlan_activeTask"))');
    expect(later.accumulatedMs).toBe(stored.accumulatedMs);
    await capture('home-timer-paused');
    giveBack();
    await app().waitForScript('return document.querySelector("[data-task-timer]").dataset.paused === "false"', 5000);
    // Minimised, or on another workspace, it pauses too.
    const show = display().hideApp();
    await app().waitForScript('return document.querySelector("[data-task-timer]").dataset.paused === "true"', 5000);
    show();
    await app().waitForScript('return document.querySelector("[data-task-timer]").dataset.paused === "false"', 5000);
  });

  it('completes the task through its timer after a restart, and shows the progress', async () => {
    // Away from the window the timer writes nothing more, so the record can be set a few seconds
    // short; the app is restarted from there, as coming back would write its own count again.
    await display().focusAnotherWindow();
    await app().waitForScript('return document.querySelector("[data-task-timer]").dataset.paused === "true"', 5000);
    await app().execute(`const record = JSON.parse(localStorage.getItem('todaysPlan_activeTask'));
      record.accumulatedMs = record.estimatedMinutes * 60000 - 3000;
      localStorage.setItem('todaysPlan_activeTask', JSON.stringify(record));`);
    await restart();
    await app().waitForScript('return location.pathname === "/home"', 20_000);
    await app().waitForScript(`return document.querySelector('[data-task="${FIRST_TASK}"]')?.dataset.state === 'done'`, 20_000);
    expect(await text('[data-card=todays-plan]')).toContain('1 of 1 done');
    expect(await app().execute<string>('return localStorage.getItem("todaysPlan_activeTask")')).toBeNull();
    await app().waitForScript('return !!document.querySelector("[data-notice=task-complete]")');
    await capture('home-task-complete');
    await app().click('[data-action=keep-learning]');
  });

  it('claims the bonus once, and after a restart the plan and its progress are still there', async () => {
    await app().click('[data-action=claim-bonus]');
    await app().waitForScript('return document.querySelector("[data-bonus]")?.dataset.bonus === "claimed"');
    await app().waitForScript('return Number(document.querySelector("[data-figure=total] dd").textContent.replace(/\\D/g, "")) >= 25');
    await restart();
    await openHome();
    expect(await app().execute<string>('return document.querySelector("[data-card=todays-plan]").dataset.planState')).toBe('started');
    expect(await app().execute<string>(`return document.querySelector('[data-task="${FIRST_TASK}"]').dataset.state`)).toBe('done');
    expect(await app().execute<string>('return document.querySelector("[data-bonus]").dataset.bonus')).toBe('claimed');
  });
});
