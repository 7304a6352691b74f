// Onboarding in the real window: a fresh installation lands on the questionnaire, goes through
// every step with a local account and arrives home; a restart goes home again. Captures of three
// steps are kept for a person to look at.

import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app, restart } = useApp();

const path = () => app().execute<string>('return location.pathname');
const waitForStep = (step: string, limitMs?: number) =>
  app().waitForScript(`return document.querySelector('[data-screen="onboarding"] [data-step], [data-screen="onboarding"][data-step]')?.getAttribute('data-step') === ${JSON.stringify(step)}`, limitMs);

async function capture(name: string) {
  // Let the step's entrance transition finish first.
  await new Promise((r) => setTimeout(r, 450));
  keepCapture(`onboarding-${name}`, await app().screenshot());
}

/** On a choice step: picks the answer and continues to the named step. */
async function answer(step: string, choice: string | null, next: string) {
  await waitForStep(step);
  if (choice) await app().click(`[data-choice="${choice}"]`);
  await app().click('[data-action="continue"]');
  await waitForStep(next);
}

describe('onboarding', () => {
  it('brings a fresh installation through the questionnaire and a local account to home', async () => {
    await app().waitForScript('return location.pathname === "/onboarding"');
    await waitForStep('landing');
    expect(await app().execute<string>('return document.querySelector("h1").textContent')).toBe('Speak Thai for real life');
    // The start page preloaded the hero picture that the landing shows, and the onboarding module.
    const preloads = await app().execute<string[]>('return [...document.querySelectorAll("link[rel=preload], link[rel=modulepreload]")].map((l) => l.getAttribute("href"))');
    expect(preloads).toEqual(expect.arrayContaining(['/onboarding/desktop.webp', '/onboarding-entry.js']));
    await app().waitForScript('const img = document.querySelector("[data-step=landing] img"); return img.complete && img.naturalWidth > 0 && img.getAttribute("src") === "/onboarding/desktop.webp"');
    // The picture paints once decoded; the capture waits for that.
    await app().run('await document.querySelector("[data-step=landing] img").decode(); return true;');
    await new Promise((r) => setTimeout(r, 1000));
    await capture('landing');

    await app().click('[data-action="continue"]');
    await answer('reason', 'living', 'speaking');
    await answer('speaking', 'none', 'reading');
    await answer('reading', 'none', 'writing-interest');
    await answer('writing-interest', 'invested', 'proof');
    await answer('proof', null, 'goal');
    await answer('goal', 'personal', 'pace');

    // The wheel opens on the recommendation and moves with the arrow keys of its range control.
    expect(await app().execute<string>('return document.querySelector("[data-pace]").getAttribute("data-pace")')).toBe('5');
    await app().session.typeInto('input[type="range"]', '\uE014\uE014');
    await app().waitForScript('return document.querySelector("[data-pace]").getAttribute("data-pace") === "7"');
    await capture('pace');
    // Two notches of the mouse wheel move two positions on.
    await app().execute('const wheel = document.querySelector("[role=presentation]"); for (const deltaY of [40, 40]) wheel.dispatchEvent(new WheelEvent("wheel", { deltaY, bubbles: true, cancelable: true }));');
    await app().waitForScript('return document.querySelector("[data-pace]").getAttribute("data-pace") === "9"');
    await app().session.typeInto('input[type="range"]', '\uE012'.repeat(6) + '\uE014'.repeat(9));
    await app().waitForScript('return document.querySelector("[data-pace]").getAttribute("data-pace") === "12"');
    await answer('pace', null, 'realistic');
    await answer('realistic', null, 'competition');
    await answer('competition', null, 'context');

    await app().session.typeInto('textarea', 'I live in Chiang Mai and talk with my neighbours.');
    await answer('context', null, 'done');
    await app().click('[data-action="continue"]');
    await waitForStep('building');
    await waitForStep('completed-plan', 15_000);
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-task]")].map((t) => t.getAttribute("data-task"))')).toEqual([
      'preview-flashcards',
      'preview-alphabet',
      'preview-writing',
    ]);
    await capture('plan');
    await answer('completed-plan', null, 'notifications');
    await answer('notifications', null, 'auth');

    // Saved progress never holds the credentials.
    await app().session.typeInto('input[type="email"]', 'ana@example.com');
    await app().session.typeInto('input[type="password"]', 'secret-12');
    const saved = await app().execute<string>('return localStorage.getItem("orvana-onboarding-v2")');
    expect(JSON.parse(saved)).toMatchObject({ stepId: 'auth', data: { reason: 'living', pace: '12', notificationsEnabled: true } });
    expect(saved).not.toContain('secret-12');
    expect(saved).not.toContain('ana@example.com');

    await app().click('[data-action="create-account"]');
    await app().waitForScript('return location.pathname === "/home"', 20_000);
    expect(await app().execute<string | null>('return localStorage.getItem("orvana-onboarding-v2")')).toBeNull();
  });

  it('goes straight home after a restart', async () => {
    await restart();
    await app().waitForScript('return location.pathname === "/home"', 20_000);
    expect(await path()).toBe('/home');
  });
});
