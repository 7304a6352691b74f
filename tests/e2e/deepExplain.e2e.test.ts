// Deep Explain and word audio in the real window, on the stub OpenAI-compatible service: offered
// once a model is set up, asked once per card, and answered from the cache the second time.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startStubModelService, type StubModelService } from '../../assistant/testing/stubModelService';
import { keepCapture, useApp } from './harness';

const { app, display } = useApp({ hooks: true });
const KEY = 'sk-e2e-deep-explain';
let stub: StubModelService;

beforeAll(async () => {
  stub = await startStubModelService({ key: KEY });
});
afterAll(() => stub.close());

const chatRequests = () => stub.requests.filter((request) => request.path.endsWith('/chat/completions'));

describe('Deep Explain on a flashcard', () => {
  it('is offered with a model, and explains a card once', async () => {
    await app().createLearner('nok@example.com', 'pad-thai-9', { firstName: 'Nok' });

    await app().open('/lessons/1.3?tab=vocabulary');
    await app().waitForScript('return !!document.querySelector("[data-section=vocabulary] [data-word]")', 20_000);
    await app().execute('window.__ORVANA_TEST__.openCustomize()');
    await app().click('[data-section="model-service"] button[aria-expanded="false"]');
    await app().waitForScript('return !!document.querySelector("input[name=base]")');
    for (const [name, text] of [['base', stub.base], ['model', 'main-model'], ['key', KEY], ['speechModel', 'voice-model'], ['femaleVoice', 'nova'], ['maleVoice', 'onyx']]) {
      await app().session.typeInto(`input[name=${name}]`, text!);
    }
    await app().click('[data-section="model-service"] button[type=submit]');
    await app().execute('document.querySelector("[role=dialog] [aria-label=Close]")?.click()');
    await app().waitForScript('return !document.querySelector("[role=dialog]")');

    await app().session.pressKeys(' ');
    await app().waitForScript('return !!document.querySelector("[data-action=deep-explain]")');
    // A speech service reads the words aloud, so each card has its audio button.
    expect(await app().execute<number>('return document.querySelectorAll("[data-action=play-audio]").length')).toBe(1);

    const before = chatRequests().length;
    await app().click('[data-action=deep-explain]');
    await app().waitForScript('return document.querySelector("[data-deep-explain]")?.dataset.deepExplain === "ready"', 20_000);
    expect(chatRequests().length - before).toBe(2);
    expect(await app().execute<string>('return document.querySelector("[role=dialog]").textContent')).toContain('ready');
    expect(await app().execute<number>('return document.querySelectorAll("[role=dialog] [data-follow-up], [role=dialog] form input").length')).toBe(1);
    await app().run('await document.fonts.ready; await new Promise((r) => setTimeout(r, 500));');
    keepCapture('flashcards-deep-explain-dark', await display().capture());

    await app().execute('document.querySelector("[role=dialog] [aria-label=Close]").click()');
    await app().click('[data-action=deep-explain]');
    await app().waitForScript('return document.querySelector("[data-deep-explain]")?.dataset.deepExplain === "ready"');
    expect(chatRequests().length - before).toBe(2);
  });
});
