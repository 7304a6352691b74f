// Lesson 1.3 in the real window with no language model: its sections by their digit keys, then
// its test, built from the course, taken to its results with the quiz keys. The score shows in
// the test section and survives a restart; a retake ended by another window taking the focus
// stores nothing. Captures of the frame (wide and narrow), a question and the results are kept.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, display, restart } = useApp({ hooks: true });

const KEY = { enter: '\uE007' } as const;
const press = (keys: string) => app().session.pressKeys(keys);
const $text = (selector: string) => app().execute<string | null>(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);
const phase = () => app().execute<string>('return document.querySelector("[data-screen=test]")?.dataset.phase ?? ""');

async function capture(name: string): Promise<void> {
  await app().run('await document.fonts.ready;');
  await new Promise((r) => setTimeout(r, 800));
  keepCapture(`lesson-flow-${name}`, await display().capture());
}

const openLesson = async (query = '') => {
  await app().open(`/lessons/1.3${query}`);
  await app().waitForScript('return !!document.querySelector("[data-screen=lesson] [aria-current=page]")', 20_000);
};

const stored = (uid: string) =>
  app().run<{ testScores?: Record<string, number>; testRetakes?: Record<string, boolean> }>(
    `const hooks = window.__ORVANA_TEST__;
     const snapshot = await (await hooks.cloud.services()).store.getDoc(hooks.cloud.doc('users', ${JSON.stringify(uid)}));
     return snapshot.data();`,
  );

/** Answers the question on screen: choices with a key, fill-ins and sentences wrong on purpose. */
async function answerWrongWherePossible(index: number): Promise<void> {
  const kind = await app().execute<string>('return document.querySelector("[data-question]").dataset.question');
  if (kind === 'VOCAB_MC' || kind === 'APP_MC') {
    await press(index % 2 ? 'a' : '1');
    await app().waitForScript('return !!document.querySelector("[role=radio][aria-checked=true]")');
  } else if (kind === 'APP_FILL_BLANK') {
    await app().session.typeInto('[data-question] input', 'xyz');
  } else if (kind === 'JUMBLED') {
    // The words as offered, which is never the right order.
    const count = await app().execute<number>('return document.querySelectorAll("[data-area=bank] [data-token]").length');
    for (let i = 0; i < count; i++) await app().click('[data-area=bank] [data-token]');
  }
  // Enter from outside any field or button goes on.
  await app().execute('document.activeElement?.blur()');
  await press(KEY.enter);
}

let uid = '';
let firstScore = 0;

describe('lesson 1.3 with no model', () => {
  it('opens at the section its address names and moves between sections with the digit keys', async () => {
    await app().createLearner('ton@example.com', 'som-tam-42', { firstName: 'Ton', readingLevel: 'advanced' });
    uid = await app().cachedProfileUid();

    await openLesson('?tab=test');
    expect(await $text('[data-screen=lesson] h1')).toBe('1.3: He, She, We: The People Around You');
    expect(await app().execute<string>('return document.querySelector("[aria-current=page]").dataset.tab')).toBe('test');
    const tabs = await app().execute<string[]>('return [...document.querySelectorAll("[data-tab]")].map((tab) => tab.dataset.tab + " " + tab.textContent)');
    // Every section this build has, each with its number.
    expect(tabs).toContain('vocabulary 1Vocabulary');
    expect(tabs).toContain('worksheet 2Worksheet');
    expect(tabs).toContain('listeningSpeaking 3Listening & Speaking');
    expect(tabs).toContain('test 4Test');
    for (const [key, section] of [['1', 'vocabulary'], ['2', 'worksheet'], ['3', 'listeningSpeaking'], ['4', 'test'], ['2', 'worksheet']] as const) {
      await press(key);
      await app().waitForScript(`return document.querySelector("[aria-current=page]").dataset.tab === "${section}" && !!document.querySelector("[data-section=${section}]")`);
    }
    await app().waitForScript('return !!document.querySelector("[data-section=worksheet] [data-exercise]")', 20_000);
    await capture('frame-wide-dark');
    await press('4');
    await app().waitForScript('return document.querySelector("[data-section=test]")?.dataset.state === "start"');
    expect(await $text('[data-section=test] [data-action=start-test]')).toBe('Start Test');
  });

  it('takes the test built from the course to its results, and shows the score in the test section', async () => {
    await app().click('[data-action=start-test]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules"');
    expect(await $text('[data-phase=rules]')).toContain('this test was built from the course');
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    // The engine reports focus and full screen as the page asked for them.
    expect(await app().execute<boolean>('return document.hasFocus()')).toBe(true);
    await app().waitForScript('return document.fullscreenElement === document.documentElement');
    const total = Number((await $text('[data-phase=testing] [class*=progress] span'))!.match(/of (\d+)/)![1]);
    expect(total).toBeGreaterThanOrEqual(10);
    await capture('question-dark');
    for (let index = 0; index < total; index++) {
      await app().waitForScript(`return document.querySelector("[data-index]")?.dataset.index === "${index}"`);
      await answerWrongWherePossible(index);
    }
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "finished"', 20_000);
    firstScore = Number(await app().execute<string>('return document.querySelector("[data-score]").dataset.score'));
    // Fill-ins and sentences wrong: at most the choices and the bonus point, scaled to 100.
    expect(firstScore).toBeGreaterThanOrEqual(0);
    expect(firstScore).toBeLessThanOrEqual(80);
    expect(await app().execute<number>('return document.querySelectorAll("[data-correct]").length')).toBe(total);
    await app().waitForScript('return document.fullscreenElement === null', 5000);
    await capture('results-dark');
    expect((await stored(uid)).testScores).toEqual({ '1.3': firstScore });

    await app().click('[data-action=finish]');
    await app().waitForScript('return location.pathname === "/lessons/1.3" && document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    expect(await $text('[data-section=test] [data-score]')).toBe(`${firstScore}/100`);
    // The test's history entry is gone: back leaves the lesson rather than returning to the test.
    expect(await app().execute<string>('return location.search')).toBe('?tab=test');
  });

  it('keeps the score after a restart; a retake ended by another window taking the focus stores nothing', async () => {
    await restart({});
    await openLesson('?tab=test');
    await app().waitForScript('return document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    expect(await $text('[data-section=test] [data-score]')).toBe(`${firstScore}/100`);
    await capture('test-section-dark');

    await app().click('[data-action=start-test]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules"');
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    await answerWrongWherePossible(0);
    const giveBack = await display().focusAnotherWindow();
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "ended"', 10_000);
    giveBack();
    expect(await $text('[role=alert] p')).toBe('You left the test window. Your progress has been lost.');
    await app().click('[data-action=finish]');
    await app().waitForScript('return location.pathname === "/lessons/1.3" && document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    const learner = await stored(uid);
    expect(learner.testScores).toEqual({ '1.3': firstScore });
    expect(learner.testRetakes?.['1.3']).toBeUndefined();
  });

  it('ends a retake when the window is hidden, as minimising or a workspace switch does', async () => {
    await app().click('[data-action=start-test]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules"');
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    const show = display().hideApp();
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "ended"', 10_000);
    show();
    await app().click('[data-action=finish]');
    await app().waitForScript('return location.pathname === "/lessons/1.3" && document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    expect((await stored(uid)).testRetakes?.['1.3']).toBeUndefined();
  });

  it('asks before leaving when back is pressed during a test, and leaving stores nothing', async () => {
    await app().click('[data-action=start-test]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules"');
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    await app().execute('history.back()');
    await app().waitForScript('return !!document.querySelector("[role=dialog]")');
    expect(await $text('[role=dialog] h2')).toBe('Leave the test?');
    await app().click('[data-action=stay]');
    expect(await phase()).toBe('testing');
    await app().execute('history.back()');
    await app().waitForScript('return !!document.querySelector("[data-action=leave]")');
    await app().click('[data-action=leave]');
    await app().waitForScript('return location.pathname === "/lessons/1.3" && document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    expect((await stored(uid)).testRetakes?.['1.3']).toBeUndefined();
  });

  it('takes the retake to its results in light: capped at 80, never below the first score, and spent', async () => {
    await restart({});
    await app().execute('localStorage.setItem("orvana-theme-mode", "light")');
    await openLesson('?tab=test');
    await app().waitForScript('return document.querySelector("[data-section=test]")?.dataset.state === "retake"');
    await capture('test-section-light');
    await app().click('[data-action=start-test]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules"');
    await capture('rules-light');
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    const total = Number((await $text('[data-phase=testing] [class*=progress] span'))!.match(/of (\d+)/)![1]);
    for (let index = 0; index < total; index++) {
      await app().waitForScript(`return document.querySelector("[data-index]")?.dataset.index === "${index}"`);
      if (index === 1) await capture('question-light');
      await answerWrongWherePossible(index);
    }
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "finished"', 20_000);
    const retakeScore = Number(await app().execute<string>('return document.querySelector("[data-score]").dataset.score'));
    expect(retakeScore).toBeLessThanOrEqual(80);
    expect(await $text('[data-phase=results]')).toContain('Retake score');
    await capture('results-light');
    const learner = await stored(uid);
    expect(learner.testScores).toEqual({ '1.3': Math.max(firstScore, retakeScore) });
    expect(learner.testRetakes?.['1.3']).toBe(true);
    await app().click('[data-action=finish]');
    await app().waitForScript('return document.querySelector("[data-section=test]")?.dataset.state === "done"');
    expect(await $text('[data-section=test] [data-action]')).toBe('Back Home');
    // The route refuses a second retake.
    await app().open('/lessons/1.3/test');
    await app().waitForScript('return location.pathname === "/lessons/1.3" && document.querySelector("[data-section=test]")?.dataset.state === "done"', 20_000);
  });

  it('runs unit 1’s test from the course as a placement test, and a fail stores nothing', async () => {
    await app().open('/units/1/test');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "placement"', 20_000);
    expect(await $text('[data-phase=placement]')).toContain('you need 90% to pass instead of 80%');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "rules" && !!document.querySelector("[data-section=production]")', 20_000);
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-phase=rules] [data-section]")].map((row) => row.textContent)')).toEqual([
      'Vocabulary10 questions',
      'Situational8 questions',
      'Production2 questions',
    ]);
    await app().click('[data-phase=rules] input[type=checkbox]');
    await app().click('[data-action=continue]');
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "testing"', 20_000);
    for (let index = 0; index < 20; index++) {
      await app().waitForScript(`return document.querySelector("[data-index]")?.dataset.index === "${index}"`);
      await answerWrongWherePossible(index);
    }
    await app().waitForScript('return document.querySelector("[data-screen=test]")?.dataset.phase === "finished"', 20_000);
    expect(await $text('[data-phase=results] [class*=passNote]')).toBe('Not passed yet. You need 90% to pass.');
    await capture('unit-results-light');
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-phase=results] [data-section]")].map((row) => row.dataset.section)')).toEqual(['vocabulary', 'situational', 'production']);
    expect((await stored(uid)) as Record<string, unknown>).not.toHaveProperty('unitTestScores.1');
    await app().click('[data-action=finish]');
    await app().waitForScript('return location.pathname === "/home"', 20_000);
  });

  it('looks finished in light, and in a narrow window with its tab bar', async () => {
    await restart({});
    await app().execute('localStorage.setItem("orvana-theme-mode", "light")');
    await openLesson('?tab=worksheet');
    await app().waitForScript('return !!document.querySelector("[data-section=worksheet] [data-exercise]")', 20_000);
    await capture('frame-wide-light');
    await app().session.setWindowRect({ width: 600, height: 900 });
    await app().waitForScript('return document.querySelector("[data-screen=lesson]")?.dataset.layout === "narrow"');
    await press('4');
    await app().waitForScript('return document.querySelector("[aria-current=page]")?.dataset.tab === "test"');
    await capture('frame-narrow-light');
    await app().execute('localStorage.setItem("orvana-theme-mode", "dark")');
    await openLesson('?tab=worksheet');
    await capture('frame-narrow-dark');
  });
});
