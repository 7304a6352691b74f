// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { MODEL_CAPABILITIES, type ModelCapabilities } from '../../assistant';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import { createStore } from '../../base/services/store';
import { dayKey } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createPointsService, createPointsToasts, POINTS, POINTS_TOASTS } from '../../community/points';
import type { Lesson } from '../../course/lesson';
import { createLearnerDocument, learnerRef, SESSION, type SessionService, type SessionState } from '../../learner';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { memorySettings, testServices } from '../../utils/testing/testServices';
import { setChineseDisplayMode } from '../../vocabulary/thaiDisplay';
import type { ServiceRegistry } from '../../base/services/registry';
import { LANGUAGE } from '../../base/i18n/strings';
import { SETTINGS } from '../../base/settings/settingsStore';
import { AUDIO, type AudioServices } from '../audio';
import { fakeMicrophone, type FakeMicrophoneOptions } from '../audio/testing/fakeMicrophone';
import { testAudioServices } from '../audio/testing/testAudio';
import { ListeningSection } from './ListeningSection';
import { createListeningService, LISTENING } from './listeningService';
import { GOOD_EXERCISE, listeningLesson, SCORED_FEEDBACK } from './testing/listeningFixtures';

const cloud = useLocalServices('listening-section');
let services: ReturnType<typeof testServices>;
const view = useTestRoot(() => services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
const $$ = <T extends Element = HTMLElement>(selector: string) => [...view.container().querySelectorAll<T>(selector)];
const text = (selector: string) => $(selector)?.textContent ?? null;

const NONE: ModelCapabilities = { chat: false, speech: false, transcription: false, source: null };
const CLOUD_WITHOUT_SPEECH: ModelCapabilities = { chat: true, speech: false, transcription: true, source: 'cloud' };

let learners = 0;
let uid = '';

/** The page's microphone, as the web view offers it, replaced by a fake for the test. */
function useMicrophone(options: FakeMicrophoneOptions = {}) {
  const microphone = fakeMicrophone(options);
  Object.defineProperty(navigator, 'mediaDevices', { value: microphone.access.mediaDevices, configurable: true });
  // A constructor that returns an object gives that object to `new`.
  (globalThis as { AudioContext?: unknown }).AudioContext = function AudioContext() {
    return microphone.access.createAudioContext();
  };
  return microphone;
}

beforeEach(() => vi.useFakeTimers({ toFake: ['Date'] }));
afterEach(() => {
  vi.useRealTimers();
  delete (globalThis as { AudioContext?: unknown }).AudioContext;
});

interface OpenOptions {
  /** Set before the section opens. */
  prepare?: (services: ServiceRegistry) => void;
  /** The model's romanization aids, the one edge of the audio services here. */
  annotate?: AudioServices['annotateRomanizations'];
}

async function open(lesson: Lesson, capabilities: ModelCapabilities, replies: ScriptedReply[] = [], { prepare, annotate }: OpenOptions = {}) {
  uid = `learner-${++learners}`;
  const learner = { uid, firstName: 'Mali', lastActivityDate: dayKey(new Date()), currentStreak: 1, totalPoints: 0 };
  await createLearnerDocument(cloud().store, uid, learner);
  services = testServices();
  const session = createStore<SessionState>({
    user: { uid, email: null, displayName: null, photoURL: null, emailVerified: true, providerIds: ['password'] },
    userProfile: learner,
    loading: false,
    profileLoadError: false,
    authHint: true,
    authInitError: false,
  });
  services.provide(SESSION, session as unknown as SessionService);
  services.provide(MODEL_CAPABILITIES, createStore(capabilities));
  const audio = testAudioServices(memorySettings());
  services.provide(AUDIO, annotate ? { ...audio, annotateRomanizations: annotate } : audio);
  const store = async () => cloud().store;
  services.provide(POINTS, createPointsService({ store }));
  const toasts = services.provide(POINTS_TOASTS, createPointsToasts(memorySettings(), () => undefined));
  const scripted = createScriptedModel(replies);
  services.provide(
    LISTENING,
    createListeningService({
      model: scripted.client,
      // The cloud model hears the recording itself.
      transcription: { spokenAnswer: async (recording) => ({ kind: 'recording', media: { inlineData: { mimeType: recording.type, data: 'AAAA' } } }) },
      units: () => [],
    }),
  );
  prepare?.(services);
  await view.renderAsync(<ListeningSection lesson={lesson} />);
  return { scripted, toasts };
}

/** Waits for the check, with the section's own updates on the way inside act. */
const settled = (check: () => void | Promise<void>) => act(() => vi.waitFor(check));

const totalPoints = async () => (await cloud().store.getDoc(learnerRef(uid))).data()!.totalPoints;

/** Presses the record button, lets `ms` pass on the clock, and presses it again. */
async function record(ms: number): Promise<void> {
  click($('[data-action=record]')!);
  await settled(() => expect($('[data-action=stop-recording]')).not.toBeNull());
  vi.setSystemTime(Date.now() + ms);
  click($('[data-action=stop-recording]')!);
  await settled(() => expect($('[data-action=stop-recording]')).toBeNull());
}

describe('the listening section with no model', () => {
  it("shows the lesson's own phrase and the line about models, records and plays the recording back", async () => {
    const microphone = useMicrophone();
    await open(listeningLesson('2.7'), NONE);
    expect(text('[data-phrase] [lang=th]')).toBe('มะม่วงกิโลละเท่าไหร่คะ');
    expect(text('[data-guide]')).toBe('má-mûaŋ gì-loo lá thâo-rài khá');
    expect(text('[data-line=needs-model]')).toContain('Generated dialogues and speaking feedback need a model service');
    expect($('[data-part=dialogue]')).toBeNull();
    await record(2500);
    expect(microphone.released()).toBe(true);
    expect($('[data-part=own-recording]')).not.toBeNull();
    expect($('[data-action=play-recording]')!.getAttribute('aria-label')).toBe('Play your recording');
    expect($('[role=alert]')).toBeNull();
  });

  it('says a recording is too short instead of offering it', async () => {
    useMicrophone();
    await open(listeningLesson('2.7'), NONE);
    await record(800);
    expect(text('[data-error]')).toBe('Recording is too short. Please try again, speaking clearly for at least a second.');
    expect($('[data-part=own-recording]')).toBeNull();
  });

  it('says there is no microphone when the page has none', async () => {
    useMicrophone({ accessError: 'NotFoundError' });
    await open(listeningLesson('2.7'), NONE);
    click($('[data-action=record]')!);
    await settled(() => expect(text('[data-error]')).toBe('No microphone was found. Connect one and try again.'));
  });

  it.each([['1.3'], ['review']])('shows only the line for lesson %s', async (id) => {
    await open(listeningLesson(id, id !== '1.3'), NONE);
    expect($$('[data-section=listeningSpeaking] > *').map((element) => element.dataset.line)).toEqual(['needs-model']);
    expect($('button')).toBeNull();
  });
});

describe('the listening section with a model', () => {
  it('shows the dialogue as text with the speech line, grades the questions and awards a point each', async () => {
    const { toasts } = await open(listeningLesson('2.7'), CLOUD_WITHOUT_SPEECH, [{ text: JSON.stringify(GOOD_EXERCISE) }]);
    await settled(() => expect($('[data-part=questions]')).not.toBeNull());
    expect($$('[data-dialogue-text] [lang=th]').map((line) => line.textContent)).toEqual(['สวัสดีค่ะ ไปไหนคะ', 'ไปตลาดครับ', 'ซื้ออะไรคะ']);
    expect(text('[data-line=needs-speech]')).toContain('Audio needs a speech service');
    expect($('[data-action=play-dialogue]')).toBeNull();

    const groups = $$('[role=radiogroup]');
    click(groups[0]!.querySelectorAll('[role=radio]')[0]!);
    click(groups[1]!.querySelectorAll('[role=radio]')[1]!);
    expect($('[data-action=check]')!.getAttribute('aria-disabled')).toBe('true');
    click($('[data-action=check]')!);
    expect(text('[data-part=questions] [role=alert]')).toBe('Please answer all questions before submitting.');
    click(groups[2]!.querySelectorAll('[role=radio]')[0]!);
    expect($('[data-action=check]')!.getAttribute('aria-disabled')).toBe('false');
    click($('[data-action=check]')!);
    await settled(() => expect(toasts.getState()?.amount).toBe(2));
    expect(text('[data-tally]')).toContain('2 of 3 right');
    expect($$('[data-part=questions] [role=radio]').every((option) => (option as HTMLButtonElement).disabled)).toBe(true);
    expect(await totalPoints()).toBe(2);
  });

  it('analyses a recording and shows the mean score, the three rows and the recommendation, for 8 points', async () => {
    useMicrophone();
    const { scripted } = await open(listeningLesson('2.7'), CLOUD_WITHOUT_SPEECH, [{ text: JSON.stringify(GOOD_EXERCISE) }, { text: JSON.stringify(SCORED_FEEDBACK) }]);
    await settled(() => expect($('[data-action=record]')).not.toBeNull());
    expect(text('[data-phrase] [lang=th]')).toBe('ไปตลาดครับ');
    await record(3000);
    await settled(() => expect($('[data-feedback=scored]')).not.toBeNull());
    expect(text('[data-score]')).toBe('3.7/5');
    expect($$('[data-aspect] dt').map((row) => row.textContent)).toEqual(['Pronunciation 4/5', 'Fluency 3/5', 'Tone 4/5']);
    expect(text('[data-feedback] h5')).toBe('Key Recommendation');
    // The recording went to the model before the prompt.
    expect(scripted.requests[1]!.contents[0]!.parts[0]).toEqual({ inlineData: { mimeType: 'audio/wav', data: 'AAAA' } });
    await settled(async () => expect(await totalPoints()).toBe(8));
    click($('[data-action=try-again-speaking]')!);
    expect($('[data-feedback]')).toBeNull();
    expect($('[data-action=record]')).not.toBeNull();
  });

  it('shows a failed load with the mapped text and a "Try again" that generates afresh', async () => {
    await open(listeningLesson('2.7'), CLOUD_WITHOUT_SPEECH, [{ text: '{"conversation": []}' }, { text: JSON.stringify(GOOD_EXERCISE) }]);
    await settled(() => expect($('[data-state=failed]')).not.toBeNull());
    expect(text('[data-state=failed] h3')).toBe('Couldn’t load practice');
    expect(text('[data-state=failed] p')).toBe('Could not load this practice right now.');
    await act(async () => $('[data-action=retry]')!.click());
    await settled(() => expect($('[data-part=questions]')).not.toBeNull());
  });

  it('shows a Taiwanese learner who chose Hanzi the Hanzi aid in place of the romanization', async () => {
    const annotated: string[][] = [];
    // The language's font sheet would be fetched from a server the test has not got.
    (window as unknown as { happyDOM: { settings: { disableCSSFileLoading: boolean } } }).happyDOM.settings.disableCSSFileLoading = true;
    await open(listeningLesson('2.7'), CLOUD_WITHOUT_SPEECH, [{ text: JSON.stringify(GOOD_EXERCISE) }], {
      prepare: (registry) => {
        setChineseDisplayMode(registry.get(SETTINGS), 'hanzi');
        registry.get(LANGUAGE).setSelectedLanguage('zh-TW');
      },
      annotate: async (list) => {
        annotated.push([...list]);
        return new Map(list.map((romanization) => [romanization, { romanization, zhuyin: 'ㄅㄞ ㄉㄚˋ ㄌㄚ ㄎㄚˋ', hanzi: '拜達拉卡' }]));
      },
    });
    await settled(() => expect(text('[data-guide]')).toBe('拜達拉卡'));
    expect(annotated).toEqual([['bpai dtà-làat khráp']]);
    expect(text('[data-phrase] [lang=th]')).toBe('ไปตลาดครับ');
  });
});
