// The listening section in the real window: with no model it offers the lesson's own phrase to
// record, and the mock microphone's recording plays back; a page without a microphone says so;
// with the stub model service a generated dialogue plays, its questions are answered from the
// keyboard and the recording is analysed. Captures in dark and light go to /work/screens/listening.
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startStubModelService, type StubModelService } from '../../assistant/testing/stubModelService';
import { keepCapture, useApp } from './harness';

const SCREENS = '/work/screens/listening';
const KEY = { tab: '\uE004', enter: '\uE007', space: '\uE00D', down: '\uE015', escape: '\uE00C' } as const;

const { app } = useApp({ hooks: true });
let stub: StubModelService;

beforeAll(async () => {
  stub = await startStubModelService();
});
afterAll(() => stub.close());

const press = (keys: string) => app().session.pressKeys(keys);
const text = (selector: string) => app().execute<string | null>(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);
const attribute = (selector: string, name: string) =>
  app().execute<string | null>(`return document.querySelector(${JSON.stringify(selector)})?.getAttribute(${JSON.stringify(name)}) ?? null`);
/** Moves the keyboard focus to an element, as Tab would reach it. */
const focus = (selector: string) => app().execute(`document.querySelector(${JSON.stringify(selector)}).focus()`);

async function openSection(lesson: string): Promise<void> {
  await app().open(`/lessons/${lesson}?tab=listeningSpeaking`);
  await app().waitForScript('return !!document.querySelector("[data-section=listeningSpeaking]")', 20_000);
}

async function capture(name: string, scrollTo: string): Promise<void> {
  // The points toast would cover the section.
  await app().waitForScript('return !document.querySelector("[data-fading]")', 10_000);
  await app().execute(`document.querySelector(${JSON.stringify(scrollTo)}).scrollIntoView({ block: 'start' })`);
  await app().run('await document.fonts.ready; await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
  keepCapture(name, await app().screenshot());
  mkdirSync(SCREENS, { recursive: true });
  copyFileSync(join(__dirname, '../../build/e2e', `${name}.png`), join(SCREENS, `${name}.png`));
}

async function chooseAppearance(mode: 'Light' | 'Dark'): Promise<void> {
  await app().execute('window.__ORVANA_TEST__.openCustomize()');
  await app().waitForScript('return !!document.querySelector("[role=dialog]")');
  await app().run(`[...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent.includes(${JSON.stringify(mode)})).click();`);
  await press(KEY.escape);
  await app().waitForScript('return !document.querySelector("[role=dialog]")');
}

/** The section in dark and then in light, ending in dark. */
async function captureBoth(name: string, scrollTo: string): Promise<void> {
  await capture(`${name}-dark`, scrollTo);
  await chooseAppearance('Light');
  await capture(`${name}-light`, scrollTo);
  await chooseAppearance('Dark');
}

/** Records for about `ms` with the keyboard: Enter on Record, then Enter on Stop. */
async function recordWithKeyboard(ms: number): Promise<void> {
  await focus('[data-action=record]');
  await press(KEY.enter);
  await app().waitForScript('return document.activeElement?.dataset.action === "stop-recording"');
  await new Promise((resolve) => setTimeout(resolve, ms));
  await press(KEY.enter);
  await app().waitForScript('return !document.querySelector("[data-action=stop-recording]")', 10_000);
}

describe('the listening section with no model', () => {
  it("shows the lesson's own phrase and the line about models", async () => {
    await app().open('/auth?mode=create');
    await app().waitForScript('return !!document.querySelector("[data-screen=sign-in] input[name=email]")');
    await app().run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('nok@example.com', 'som-tam-42');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Nok', readingLevel: 'advanced', hasCompletedOnboardingV2: true });`);
    await openSection('2.7');
    expect(await attribute('[data-section=listeningSpeaking]', 'data-mode')).toBe('course');
    expect(await text('[data-phrase] [lang=th]')).toBe('มะม่วงกิโลละเท่าไหร่คะ ซื้อสองกิโล ลดได้ไหมคะ');
    expect(await text('[data-guide]')).toBe('má-mûaŋ gì-loo lá thâo-rài khá? sʉ́ʉ sɔ̌ɔŋ gì-loo, lót dâai mái khá?');
    expect(await text('[data-line=needs-model]')).toContain('Generated dialogues and speaking feedback need a model service');
    await captureBoth('listening-no-model', 'main');
  });

  it('records from the mock microphone and plays the recording back', async () => {
    await recordWithKeyboard(3000);
    await app().waitForScript('return !!document.querySelector("[data-action=play-recording]:not([disabled])")');
    expect(await app().execute<number>('return document.querySelectorAll("[role=alert]").length')).toBe(0);
    await focus('[data-action=play-recording]');
    await press(KEY.space);
    await app().waitForScript('return document.querySelector("[data-action=play-recording]").dataset.status === "playing"');
    // It plays to its end: the engine could decode it.
    await app().waitForScript('return document.querySelector("[data-action=play-recording]").dataset.status === "idle"', 15_000);
    expect(await app().execute<number>('return document.querySelectorAll("[role=alert]").length')).toBe(0);
    await captureBoth('listening-no-model-recorded', 'main');
  });

  it('shows only the line for a lesson without a listening block', async () => {
    await openSection('1.3');
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-section=listeningSpeaking] > *")].map((e) => e.dataset.line)')).toEqual(['needs-model']);
  });

  it('says there is no microphone when the page finds none', async () => {
    await openSection('2.7');
    await app().waitForScript('return !!document.querySelector("[data-action=record]")');
    await app().execute(`navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));`);
    await focus('[data-action=record]');
    await app().waitForScript('return document.activeElement?.dataset.action === "record"');
    await press(KEY.enter);
    await app().waitForScript('return !!document.querySelector("[data-error]")');
    expect(await text('[data-error]')).toBe('No microphone was found. Connect one and try again.');
  });
});

describe('the listening section with the stub model service', () => {
  const EXERCISE = {
    conversation: [
      { speaker: 'Vendor', line: 'มะม่วงกิโลละหกสิบบาทค่ะ' },
      { speaker: 'Customer', line: 'ลดได้ไหมครับ' },
      { speaker: 'Vendor', line: 'ห้าสิบบาทก็ได้ค่ะ' },
    ],
    comprehensionQuestions: {
      type: 'MULTIPLE_CHOICE',
      prompt: 'Answer from what you heard.',
      questions: [
        { question: 'What is the customer buying?', options: ['Mangoes', 'Rice', 'Bananas'], correctIndex: 0 },
        { question: 'What did the customer ask for?', options: ['A bag', 'A lower price', 'Change'], correctIndex: 1 },
        { question: 'What is the final price per kilo?', options: ['60 baht', '40 baht', '50 baht'], correctIndex: 2 },
      ],
    },
    speakingPrompt: 'ลดได้ไหมครับ',
    phoneticPrompt: 'lót dâai mái khráp',
    speakingType: 'read',
  };
  const FEEDBACK = {
    isRecognizable: true,
    reasoning: '',
    overallScore: 4,
    overallFeedback: 'A Thai vendor would understand you at once.',
    fluencyScore: 4,
    fluencyFeedback: 'Even pace; link ลด and ได้ a little more.',
    keyRecommendation: 'Let ไหม rise at the end, as a question.',
  };

  it('is configured in Customize, Preferences, Model Service', async () => {
    await app().execute('window.__ORVANA_TEST__.openCustomize()');
    await app().click('[data-section="model-service"] button[aria-expanded="false"]');
    await app().waitForScript('return !!document.querySelector("input[name=base]")');
    for (const [name, value] of [
      ['base', stub.base],
      ['model', 'main-model'],
      ['speechModel', 'voice-model'],
      ['femaleVoice', 'nova'],
      ['maleVoice', 'onyx'],
      ['transcriptionModel', 'ears-model'],
    ]) await app().session.typeInto(`input[name=${name}]`, value!);
    await app().click('[data-section="model-service"] button[type=submit]');
    await app().waitForScript(`return !!document.querySelector('[data-section="model-service"]')?.textContent.includes('Saved.')`);
    await press(KEY.escape);
  });

  it('generates a dialogue that plays, with questions answered from the keyboard, for a point each', async () => {
    // In order: the exercise, one rendering per line, then the transcription and the analysis.
    stub.reply({ content: EXERCISE }, {}, {}, {}, { content: 'ลดได้ไหมครับ' }, { content: FEEDBACK });
    await openSection('2.7');
    await app().waitForScript('return !!document.querySelector("[data-action=play-dialogue]:not([disabled])")', 30_000);
    const exerciseRequest = stub.requests.find((request) => request.path === '/v1/chat/completions')!;
    expect(JSON.stringify(exerciseRequest.body.messages)).toContain('with 8 to 12 lines');
    // The lines are rendered at once, in any order: each with its speaker's voice.
    const voices = Object.fromEntries(stub.requests.filter((request) => request.path === '/v1/audio/speech').map((request) => [request.body.input, request.body.voice]));
    expect(voices).toEqual(Object.fromEntries(EXERCISE.conversation.map(({ speaker, line }) => [line, speaker === 'Vendor' ? 'nova' : 'onyx'])));

    await focus('[data-action=play-dialogue]');
    await press(KEY.space);
    await app().waitForScript('return document.querySelector("[data-action=play-dialogue]").dataset.status === "playing"');
    await app().waitForScript('return document.querySelector("[data-action=play-dialogue]").dataset.status === "idle"', 15_000);

    // Tab into each question's options; the arrows move, Enter picks.
    await focus('[data-part=questions] [role=radio]');
    await press(KEY.enter);
    await press(KEY.tab + KEY.down + KEY.enter);
    await press(KEY.tab + KEY.down + KEY.down + KEY.enter);
    await press(KEY.tab);
    expect(await app().execute<string>('return document.activeElement.dataset.action')).toBe('check');
    await press(KEY.enter);
    await app().waitForScript('return !!document.querySelector("[data-tally]")');
    expect(await text('[data-tally]')).toContain('3 of 3 right');
    // The keyboard carries on from the result that replaced the button.
    expect(await app().execute<boolean>('return document.activeElement.hasAttribute("data-tally")')).toBe(true);
    await app().waitForScript('return document.querySelector("[data-fading]")?.textContent.startsWith("+3")');
    await captureBoth('listening-model-questions', '[data-part=dialogue]');
  });

  it('records the phrase and shows the analysis of what the service heard', async () => {
    await recordWithKeyboard(3000);
    await app().waitForScript('return !!document.querySelector("[data-feedback=scored]")', 30_000);
    expect(await text('[data-score]')).toBe('4.0/5');
    expect(await app().execute<string | undefined>('return document.activeElement.dataset.feedback')).toBe('scored');
    await app().waitForScript('return document.querySelector("[data-fading]")?.textContent.startsWith("+8")');
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-aspect]")].map((row) => row.dataset.aspect)')).toEqual(['fluency']);
    const transcription = stub.requests.find((request) => request.path === '/v1/audio/transcriptions')!;
    expect(transcription.body).toMatchObject({ model: 'ears-model', language: 'th', file: { name: 'recording.wav', type: 'audio/wav' } });
    await captureBoth('listening-model-feedback', '[data-part=speaking]');
  });

  it('shows the dialogue as text with one line each for speech and transcription when the service offers only chat', async () => {
    await app().execute('window.__ORVANA_TEST__.openCustomize()');
    await app().click('[data-section="model-service"] button[aria-expanded="false"]');
    await app().waitForScript('return !!document.querySelector("input[name=speechModel]")');
    await app().run(`for (const name of ['speechModel', 'transcriptionModel']) {
        const input = document.querySelector('input[name=' + name + ']');
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, '');
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }`);
    await app().click('[data-section="model-service"] button[type=submit]');
    await app().waitForScript(`return !!document.querySelector('[data-section="model-service"]')?.textContent.includes('Saved.')`);
    await press(KEY.escape);
    const speechRequests = stub.requests.filter((request) => request.path === '/v1/audio/speech').length;
    stub.reply({ content: EXERCISE });
    await openSection('2.7');
    await app().waitForScript('return !!document.querySelector("[data-part=questions]")', 30_000);
    expect(await app().execute<string[]>('return [...document.querySelectorAll("[data-dialogue-text] [lang=th]")].map((line) => line.textContent)')).toEqual(
      EXERCISE.conversation.map(({ line }) => line),
    );
    expect(await text('[data-line=needs-speech]')).toContain('Audio needs a speech service: set one up under Customize, Preferences, Model Service.');
    expect(await text('[data-line=needs-transcription]')).toContain('Speaking feedback needs a transcription service');
    expect(await app().execute<number>('return document.querySelectorAll("[data-action=play-dialogue]").length')).toBe(0);
    expect(stub.requests.filter((request) => request.path === '/v1/audio/speech').length).toBe(speechRequests);
    await captureBoth('listening-chat-only', '[data-part=dialogue]');
  });
});
