import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ModelCapabilities } from '../../assistant';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import type { ConversationLine, Lesson } from '../../course/lesson';
import { startMicrophoneRecording, type ChineseAid } from '../audio';
import { fakeMicrophone, type FakeMicrophoneOptions } from '../audio/testing/fakeMicrophone';
import { createListeningService } from './listeningService';
import { createListeningSession, type ListeningSession, type ListeningSessionOptions } from './listeningSession';
import { FakePlayer } from './testing/fakePlayer';
import { GOOD_EXERCISE, listeningLesson, SCORED_FEEDBACK, UNRECOGNIZED_FEEDBACK } from './testing/listeningFixtures';

const EVERYTHING: ModelCapabilities = { chat: true, speech: true, transcription: true, source: 'cloud' };
const NOTHING: ModelCapabilities = { chat: false, speech: false, transcription: false, source: null };
const EXERCISE_REPLY: ScriptedReply = { text: JSON.stringify(GOOD_EXERCISE) };

afterEach(() => vi.useRealTimers());

interface Setup {
  lesson?: Lesson;
  capabilities?: ModelCapabilities;
  replies?: ScriptedReply[];
  microphone?: FakeMicrophoneOptions;
  dialogueAudio?: (conversation: readonly ConversationLine[]) => Promise<string>;
  chinese?: Pick<ListeningSessionOptions, 'chineseMode' | 'annotate'>;
}

let session: ListeningSession | undefined;
afterEach(() => session?.close());

function setUp({ lesson = listeningLesson('2.7'), capabilities = EVERYTHING, replies = [EXERCISE_REPLY], microphone = {}, dialogueAudio, chinese }: Setup = {}) {
  const scripted = createScriptedModel(replies);
  const awards: [string, number, string][] = [];
  const shown: number[] = [];
  const players: FakePlayer[] = [];
  const audioRequests: (readonly ConversationLine[])[] = [];
  const mic = fakeMicrophone(microphone);
  session = createListeningSession({
    lesson,
    languageCode: 'en',
    learner: { firstName: 'Mali' },
    uid: 'learner-1',
    capabilities,
    service: createListeningService({
      model: scripted.client,
      transcription: { spokenAnswer: async () => ({ kind: 'recording', media: { inlineData: { mimeType: 'audio/mp4', data: 'AAAA' } } }) },
      units: () => [],
    }),
    dialogueAudioFor: async (conversation) => {
      audioRequests.push(conversation);
      return dialogueAudio ? dialogueAudio(conversation) : 'blob:dialogue';
    },
    chineseMode: chinese?.chineseMode ?? 'off',
    annotate: chinese?.annotate ?? (async () => new Map()),
    addPoints: async (uid, points, label) => void awards.push([uid, points, label]),
    showPoints: (amount) => void shown.push(amount),
    record: (maxMs) => startMicrophoneRecording(maxMs, mic.access),
    createPlayer: () => {
      const player = new FakePlayer();
      players.push(player);
      return player;
    },
    objectUrls: { create: () => 'blob:recording', revoke: () => undefined },
    log: { warn: () => undefined },
  });
  session.open();
  const opened = session;
  return { session: opened, scripted, awards, shown, players, audioRequests, mic };
}

const settled = (check: () => void) => vi.waitFor(check);

/** Records for `ms` of the fake clock, then stops. */
async function recordFor(current: ListeningSession, ms: number): Promise<void> {
  vi.useFakeTimers();
  const done = current.toggleRecording();
  await vi.advanceTimersByTimeAsync(ms);
  if (current.getState().recording) void current.toggleRecording();
  await done;
  vi.useRealTimers();
}

describe('a generated exercise', () => {
  it('loads, then makes the dialogue audio, which plays and pauses and ends idle', async () => {
    const { session: s, audioRequests, players } = setUp();
    expect(s.mode).toBe('generated');
    expect(s.getState().loading).toBe(true);
    await settled(() => expect(s.dialogue.getState().ready).toBe(true));
    expect(s.getState()).toMatchObject({ loading: false, loadError: null, answers: [null, null, null], audioLoading: false });
    expect(audioRequests[0]!.map(({ speaker }) => speaker)).toEqual(['A', 'B', 'A']);
    expect(players[0]!.src).toBe('blob:dialogue');
    await s.dialogue.toggle();
    expect([s.dialogue.getState().status, players[0]!.playing]).toEqual(['playing', true]);
    await s.dialogue.toggle();
    expect([s.dialogue.getState().status, players[0]!.playing]).toEqual(['paused', false]);
    await s.dialogue.toggle();
    players[0]!.end();
    expect(s.dialogue.getState().status).toBe('idle');
    players[0]!.refusal = new DOMException('No autoplay', 'NotAllowedError');
    await s.dialogue.toggle();
    expect(s.dialogue.getState()).toMatchObject({ status: 'error', failure: 'playback' });
    // Starting over lets go of the old dialogue's audio at once.
    s.retry();
    expect([s.dialogue.getState().ready, players[0]!.src]).toEqual([false, '']);
  });

  it.each([
    ['all three right', [0, 1, 2], [true, true, true], 3],
    ['one right', [0, 0, 0], [true, false, false], 1],
    ['none right', [1, 0, 0], [false, false, false], 0],
  ])('grades %s and awards a point for each right answer', async (_, answers, results, points) => {
    const { session: s, awards, shown } = setUp();
    await settled(() => expect(s.getState().exercise).not.toBeNull());
    s.setAnswers(answers);
    await s.submit();
    expect(s.getState().results).toEqual(results);
    expect(awards).toEqual(points ? [['learner-1', points, 'Listening Comprehension']] : []);
    expect(shown).toEqual(points ? [points] : []);
    // Submitted answers are final.
    s.setAnswers([2, 2, 2]);
    await s.submit();
    expect(s.getState().answers).toEqual(answers);
    expect(awards.length).toBe(points ? 1 : 0);
  });

  it('asks for every answer before grading and awards nothing', async () => {
    const { session: s, awards } = setUp();
    await settled(() => expect(s.getState().exercise).not.toBeNull());
    s.setAnswers([0, null, 2]);
    await s.submit();
    expect(s.getState()).toMatchObject({ results: null, submissionError: { key: 'listeningAnswerAllQuestions' } });
    expect(awards).toEqual([]);
  });

  it('shows a failed load with its mapped text, and "Try again" generates afresh', async () => {
    const { session: s, scripted } = setUp({ replies: [{ text: JSON.stringify({ comprehensionQuestions: {} }) }, EXERCISE_REPLY] });
    await settled(() => expect(s.getState().loadError).toEqual({ key: 'listeningLoadFailed' }));
    s.retry();
    await settled(() => expect(s.getState().exercise).not.toBeNull());
    expect(s.getState().loadError).toBeNull();
    expect(scripted.requests).toHaveLength(2);
  });

  it('shows an audio failure with its fallback, and "Retry audio" asks again', async () => {
    let attempts = 0;
    const { session: s } = setUp({ dialogueAudio: async () => (++attempts === 1 ? Promise.reject(new Error('internal')) : 'blob:second') });
    await settled(() => expect(s.getState().audioError).toEqual({ key: 'listeningAudioLoadFailed' }));
    s.retryAudio();
    await settled(() => expect(s.dialogue.getState().ready).toBe(true));
    expect(s.getState().audioError).toBeNull();
  });

  it('asks for no audio without a speech service', async () => {
    const { session: s, audioRequests } = setUp({ capabilities: { ...EVERYTHING, speech: false, source: 'service' } });
    await settled(() => expect(s.getState().exercise).not.toBeNull());
    expect(audioRequests).toEqual([]);
    expect(s.dialogue.getState().ready).toBe(false);
  });

  it('drops an answer that arrives after the section closed', async () => {
    const { session: s, players } = setUp();
    s.close();
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(s.getState().exercise).toBeNull();
    expect(players[0]!.src).toBe('');
  });
});

describe('the spoken phrase', () => {
  const ready = async (setup: ReturnType<typeof setUp>) => {
    await settled(() => expect(setup.session.getState().phrase).not.toBeNull());
    return setup;
  };

  it('is analysed, and a recognisable attempt earns 8 points and shows scores', async () => {
    const { session: s, awards, scripted } = await ready(setUp({ replies: [EXERCISE_REPLY, { text: JSON.stringify(SCORED_FEEDBACK) }] }));
    await recordFor(s, 3000);
    await settled(() => expect(s.getState().feedback).not.toBeNull());
    expect(s.getState()).toMatchObject({ recording: false, analysing: false, recordedAudio: true, recordingError: null });
    expect(s.playback.getState().ready).toBe(true);
    expect(awards).toEqual([['learner-1', 8, 'Speaking Analysis']]);
    expect(scripted.requests).toHaveLength(2);
    s.tryAgain();
    expect(s.getState()).toMatchObject({ feedback: null, recordedAudio: false });
  });

  it('awards nothing for an attempt the model does not recognise', async () => {
    const { session: s, awards } = await ready(setUp({ replies: [EXERCISE_REPLY, { text: JSON.stringify(UNRECOGNIZED_FEEDBACK) }] }));
    await recordFor(s, 3000);
    await settled(() => expect(s.getState().feedback?.isRecognizable).toBe(false));
    expect(s.getState().feedback?.reasoning).toBe('Only background noise was heard.');
    expect(awards).toEqual([]);
  });

  it.each([
    ['10 ms (364 bytes)', 10],
    ['just under a second', 990],
  ])('rejects a recording of %s as too short, asking no model', async (_, ms) => {
    const { session: s, scripted } = await ready(setUp());
    await recordFor(s, ms);
    expect(s.getState()).toMatchObject({ recordingError: { key: 'listeningRecordingTooShort' }, recordedAudio: false, analysing: false });
    expect(scripted.requests).toHaveLength(1);
  });

  it('stops by itself after 60 seconds, says so, and goes on to the analysis', async () => {
    const { session: s } = await ready(setUp({ replies: [EXERCISE_REPLY, { text: JSON.stringify(SCORED_FEEDBACK) }] }));
    await recordFor(s, 60_000);
    expect(s.getState().stoppedAtLimit).toBe(true);
    await settled(() => expect(s.getState().feedback).not.toBeNull());
  });

  it.each([
    ['NotFoundError', 'listeningNoMicrophone'],
    ['OverconstrainedError', 'listeningNoMicrophone'],
    ['NotAllowedError', 'listeningMicrophoneBlocked'],
    ['AbortError', 'listeningMicrophoneFailed'],
  ])('says what a %s from the microphone means', async (accessError, key) => {
    const { session: s } = await ready(setUp({ microphone: { accessError } }));
    await s.toggleRecording();
    expect(s.getState()).toMatchObject({ recording: false, recordingError: { key } });
  });

  it('shows the Hanzi aid in place of the romanization for a learner who chose it', async () => {
    const aid: ChineseAid = { romanization: GOOD_EXERCISE.phoneticPrompt, zhuyin: 'ㄅㄞ', hanzi: '拜達拉' };
    const { session: s } = setUp({ chinese: { chineseMode: 'hanzi', annotate: async (list) => new Map(list.map((r) => [r, aid])) } });
    await settled(() => expect(s.getState().phrase?.guide).toBe('拜達拉'));
    expect(s.getState().phrase?.phonetic).toBe(GOOD_EXERCISE.phoneticPrompt);
  });
});

describe('without a model', () => {
  it("offers the lesson's own phrase to record and hear back, and asks no model", async () => {
    const { session: s, scripted, players } = setUp({ capabilities: NOTHING, replies: [] });
    expect([s.mode, s.analyses]).toEqual(['course', false]);
    expect(s.getState().phrase).toEqual({ thai: 'มะม่วงกิโลละเท่าไหร่คะ', phonetic: 'má-mûaŋ gì-loo lá thâo-rài khá', guide: 'má-mûaŋ gì-loo lá thâo-rài khá', type: 'read' });
    await recordFor(s, 2500);
    expect(s.getState()).toMatchObject({ recordedAudio: true, analysing: false, feedback: null, recordingError: null });
    await s.playback.toggle();
    expect(players[1]!.playing).toBe(true);
    players[1]!.fail();
    expect(s.playback.getState().failure).toBe('load');
    expect(scripted.requests).toHaveLength(0);
  });

  it.each([
    ['a lesson without a listening block', listeningLesson('1.3', false)],
    ['the review lesson', listeningLesson('review')],
  ])('offers only the line for %s', (_, lesson) => {
    const { session: s } = setUp({ capabilities: NOTHING, replies: [], lesson });
    expect(s.mode).toBe('none');
    expect(s.getState().phrase).toBeNull();
  });
});
