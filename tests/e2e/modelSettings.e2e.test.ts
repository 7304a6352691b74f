// The learner's own model service in the real window: set up in the Customize dialog's
// Preferences against the stub OpenAI-compatible service, tested, and used by the app's model
// client and speech through the host, which keeps the key out of the page.
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startStubModelService, type StubModelService } from '../../assistant/testing/stubModelService';
import { keepCapture, useApp } from './harness';

const KEY = 'sk-e2e-model-7c6b5a49';
const SCREENS = '/work/screens/model';

const { app } = useApp({ hooks: true });
let stub: StubModelService;

beforeAll(async () => {
  stub = await startStubModelService({ key: KEY });
});

afterAll(() => stub.close());

/** The Customize dialog over the screen at hand, its Model Service section open. */
async function openModelService(): Promise<void> {
  await app().execute('window.__ORVANA_TEST__.openCustomize()');
  await app().click('[data-section="model-service"] button[aria-expanded="false"]');
  await app().waitForScript('return !!document.querySelector("input[name=base]")');
}

async function type(name: string, text: string): Promise<void> {
  await app().session.typeInto(`input[name=${name}]`, text);
}

const outcomes = () =>
  app().execute<string[][]>(
    `return [...document.querySelectorAll('[data-probe]')].map((row) => [row.dataset.probe, row.dataset.outcome, row.textContent])`,
  );

/** The dialog in the window, scrolled to show `selector`, kept for a person to look at. */
async function capture(name: string, selector: string, block: 'start' | 'center'): Promise<void> {
  await app().execute(`document.querySelector(${JSON.stringify(selector)}).scrollIntoView({ block: ${JSON.stringify(block)} })`);
  // The view may still show its last frame: let it paint the current one first.
  await app().run('await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
  keepCapture(name, await app().screenshot());
  mkdirSync(SCREENS, { recursive: true });
  copyFileSync(join(__dirname, '../../build/e2e', `${name}.png`), join(SCREENS, `${name}.png`));
}

async function chooseAppearance(mode: 'Light' | 'Dark'): Promise<void> {
  await app().run(`[...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent.includes(${JSON.stringify(mode)})).click();`);
}

/** The section in dark and in light, ending in dark. */
async function captureBoth(name: string, selector: string, block: 'start' | 'center'): Promise<void> {
  await capture(`${name}-dark`, selector, block);
  await chooseAppearance('Light');
  await capture(`${name}-light`, selector, block);
  await chooseAppearance('Dark');
}

describe('the Model Service section', () => {
  it('configures the service from the keyboard, and "Test connection" lists what answered', async () => {
    await app().open('/auth?mode=signIn');
    await app().waitForScript('return !!document.querySelector("[data-screen=sign-in]")');
    await openModelService();
    expect(await app().execute<string>(`return document.querySelector('[data-section="model-service"]').textContent`)).toContain('No model configured');
    await captureBoth('model-settings-empty', '[data-section="model-service"]', 'start');
    await type('base', stub.base);
    await type('model', 'main-model');
    await type('key', KEY);
    await type('speechModel', 'voice-model');
    await type('femaleVoice', 'nova');
    await type('maleVoice', 'onyx');
    await type('transcriptionModel', 'ears-model');
    await app().click('[data-action=test-connection]');
    await app().waitForScript(`return document.querySelectorAll('[data-probe][data-outcome=answered]').length === 4`, 30_000);

    const rows = await outcomes();
    expect(rows.map(([probe, outcome]) => [probe, outcome])).toEqual([
      ['chat', 'answered'],
      ['json', 'answered'],
      ['speech', 'answered'],
      ['transcription', 'answered'],
    ]);
    expect(rows[0]![2]).toMatch(/^check_circleChatmain-model answered in \d+ ms$/);
    expect(stub.requests.map((request) => [request.path, request.authorization])).toEqual([
      ['/v1/chat/completions', `Bearer ${KEY}`],
      ['/v1/chat/completions', `Bearer ${KEY}`],
      ['/v1/audio/speech', `Bearer ${KEY}`],
      ['/v1/audio/transcriptions', `Bearer ${KEY}`],
    ]);
    expect(await app().execute<string>(`return document.querySelector('[data-section="model-service"]').textContent`)).toContain(
      'No Secret Service is running, so keys are kept in a file only you can read.',
    );

    await captureBoth('model-settings', '[data-section="model-service"] [data-probe]', 'center');
  });

  it('keeps the key out of every web storage area and out of the page', async () => {
    expect(await app().webStorageText()).not.toContain(KEY);
    expect(await app().execute<string>('return document.documentElement.outerHTML + [...document.querySelectorAll("input")].map((i) => i.value).join()')).not.toContain(KEY);
  });
});

describe("the app's model client and speech on the service, through the host", () => {
  it('streams a JSON answer, showing it while it is written', async () => {
    stub.reply({ content: { title: 'ตลาดน้ำ', lines: ['สวัสดีค่ะ', 'สวัสดีครับ'] } });
    const { result, partials } = await app().run<{ result: unknown; partials: number }>(`
      const { model, userTurn } = window.__ORVANA_TEST__;
      let partials = 0;
      const schema = { type: 'object', properties: { title: { type: 'string' }, lines: { type: 'array', items: { type: 'string' } } }, required: ['title', 'lines'] };
      const result = await model.streamJson({ contents: userTurn('A story.'), generationConfig: { responseSchema: schema } }, { label: 'story', onPartial: () => partials++ });
      return { result, partials };`);
    expect(result).toEqual({ title: 'ตลาดน้ำ', lines: ['สวัสดีค่ะ', 'สวัสดีครับ'] });
    expect(partials).toBeGreaterThan(3);
    expect(stub.requests.at(-1)!.body).toMatchObject({ model: 'main-model', stream: true, response_format: { type: 'json_schema' } });
  });

  it("fails with the feature's message at its time limit, and the host closes the request", async () => {
    stub.reply({ stall: true });
    const before = stub.requests.length;
    const message = await app().run<string>(`
      const { model, userTurn } = window.__ORVANA_TEST__;
      try {
        await model.generateText({ contents: userTurn('Hello') }, { timeout: { ms: 300, message: 'That took too long.' } });
        return 'answered';
      } catch (error) {
        return error.message;
      }`);
    expect(message).toBe('That took too long.');
    await expect.poll(() => stub.openRequests(), { timeout: 5000 }).toBe(0);
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(stub.requests.length - before).toBe(1);
  });

  it('renders a dialogue as one audio file, one voice per speaker', async () => {
    const { address, seconds } = await app().run<{ address: string; seconds: number }>(`
      const address = await window.__ORVANA_TEST__.audio.dialogueAudioFor(
        [{ speaker: 'A', line: 'สวัสดีค่ะ' }, { speaker: 'B', line: 'สวัสดีครับ' }, { speaker: 'A', line: 'ไปไหนคะ' }], 'en');
      // Played as the screens play it, by an audio element.
      const player = new Audio(address);
      await new Promise((resolve, reject) => { player.onloadedmetadata = resolve; player.onerror = () => reject(new Error('The audio did not load.')); });
      return { address, seconds: player.duration };`);
    expect(address).toMatch(/^blob:/);
    // Three tenth-of-a-second lines and two pauses of 0.35 s.
    expect(seconds).toBeCloseTo(1, 1);
    expect(stub.requests.slice(-3).map((request) => request.body.voice).sort()).toEqual(['nova', 'nova', 'onyx']);
  });

  it("offers the worksheet's convert button and converts a romanized phrase", async () => {
    await app().run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('dao@example.com', 'pla-too-31');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Dao', readingLevel: 'advanced', hasCompletedOnboardingV2: true });`);
    await app().open('/lessons/1.3?tab=worksheet');
    await app().waitForScript('return !!document.querySelector("[data-section=worksheet] [data-action=convert]")', 20_000);
    // Typed into the first blank as a learner types, then converted.
    await app().execute(`document.querySelector('[data-action=convert]').parentElement.querySelector('input').focus()`);
    await app().session.pressKeys('khao pen khruu');
    stub.reply({ content: { thaiScript: 'เขาเป็นครู' } });
    await app().click('[data-action=convert]');
    await app().waitForScript(`return document.querySelector('[data-action=convert]').parentElement.querySelector('input').value === 'เขาเป็นครู'`);
    const request = stub.requests.at(-1)!;
    expect(request.path).toBe('/v1/chat/completions');
    expect(request.body).toMatchObject({ model: 'main-model', reasoning_effort: 'minimal', response_format: { type: 'json_schema' } });
    expect(JSON.stringify(request.body.messages)).toContain('khao pen khruu');
  });

  it('returns to "no model configured" when the address is cleared', async () => {
    await openModelService();
    await app().run(`
      const input = document.querySelector('input[name=base]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, '');
      input.dispatchEvent(new Event('input', { bubbles: true }));`);
    await app().click('[data-section="model-service"] button[type=submit]');
    await app().waitForScript(`return document.querySelector('[data-section="model-service"]').textContent.includes('No model configured')`);
    expect(await app().execute<boolean>('return window.__ORVANA_TEST__.model.isConfigured()')).toBe(false);
    expect(await app().run<{ base: string; keyStored: boolean }>(`return await window.__ORVANA__.invoke('model_service_status')`)).toMatchObject({
      base: '',
      keyStored: false,
    });
  });
});
