// Speech and transcription on the learner's own service, against the stub over real HTTP.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createModelCapabilities, createModelService, decodeWav, ModelNotConfiguredError, type ModelService } from '../../assistant';
import { STUB_NAMES, serviceOnStub } from '../../assistant/testing/serviceOnStub';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { startStubModelService, STUB_SAMPLE_RATE, STUB_SPEECH_SAMPLES, type StubModelService } from '../../assistant/testing/stubModelService';
import { memorySettings } from '../../utils/testing/testServices';
import { DIALOGUE_PAUSE_MS } from './dialogueJoin';
import { createSpeechAudio } from './speechAudio';
import { createTranscription } from './transcription';

let stub: StubModelService;
let service: ModelService;
let rendered: Blob[];

function speechOnService() {
  rendered = [];
  return createSpeechAudio({
    functions: () => Promise.reject(new Error('The cloud is not asked when the service speaks.')),
    service: () => service.audio,
    wait: async () => undefined,
    toAddress: (audio) => `blob:audio-${rendered.push(audio)}`,
  });
}

const speechRequests = () => stub.requests.filter((request) => request.path === '/v1/audio/speech');

beforeEach(async () => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  stub = await startStubModelService();
  service = await serviceOnStub(stub);
});

afterEach(() => stub.close());

describe('speech on the learning service', () => {
  it('renders text with the voice named for it, as a playable WAV address', async () => {
    const speech = speechOnService();
    expect(await speech.generateSpeechAudio('  สวัสดีครับ ', 'male')).toBe('blob:audio-1');
    expect(await speech.generateSpeechAudioPersistent('ขอบคุณ', 'female', 'speech-1', 'speeches')).toBe('blob:audio-2');
    expect(speechRequests().map((request) => request.body)).toEqual([
      { model: 'voice-model', input: 'สวัสดีครับ', voice: 'onyx', response_format: 'wav' },
      { model: 'voice-model', input: 'ขอบคุณ', voice: 'nova', response_format: 'wav' },
    ]);
    expect(decodeWav(await rendered[0]!.arrayBuffer()).samples).toHaveLength(STUB_SPEECH_SAMPLES);
  });

  it('joins a dialogue into one file, one voice per speaker, with a pause between lines', async () => {
    const speech = speechOnService();
    await speech.generateDialogueAudio([
      { text: 'สวัสดีค่ะ', voice: 'female' },
      { text: 'สวัสดีครับ', voice: 'male' },
      { text: 'ไปไหนคะ', voice: 'female' },
    ]);
    expect(rendered).toHaveLength(1);
    expect(speechRequests().map((request) => request.body.voice).sort()).toEqual(['nova', 'nova', 'onyx']);
    const { sampleRate, samples } = decodeWav(await rendered[0]!.arrayBuffer());
    const pause = (STUB_SAMPLE_RATE * DIALOGUE_PAUSE_MS) / 1000;
    expect(sampleRate).toBe(STUB_SAMPLE_RATE);
    expect(samples).toHaveLength(3 * STUB_SPEECH_SAMPLES + 2 * pause);
    const silent = samples.slice(STUB_SPEECH_SAMPLES, STUB_SPEECH_SAMPLES + pause);
    expect(silent.every((sample) => sample === 0)).toBe(true);
    // The female line's tone (440 Hz) crosses zero twice as often as the male line's (220 Hz).
    const crossings = (part: Float32Array) => part.reduce((count, sample, i) => count + (i > 0 && Math.sign(sample) !== Math.sign(part[i - 1]!) ? 1 : 0), 0);
    const second = samples.slice(STUB_SPEECH_SAMPLES + pause, 2 * STUB_SPEECH_SAMPLES + pause);
    expect(crossings(samples.slice(0, STUB_SPEECH_SAMPLES)) / crossings(second)).toBeCloseTo(2, 0);
  });

  it('leaves the voice to the service when none is named', async () => {
    await service.save({ base: stub.base, names: { ...STUB_NAMES, femaleVoice: '' }, key: '' });
    await speechOnService().generateSpeechAudio('น้ำ');
    expect(speechRequests()[0]!.body).toEqual({ model: 'voice-model', input: 'น้ำ', response_format: 'wav' });
  });

  it('retries a busy service, but not an unknown model', async () => {
    const speech = speechOnService();
    stub.reply({ status: 503 }, { status: 429 });
    expect(await speech.generateSpeechAudio('น้ำ')).toBe('blob:audio-1');
    expect(speechRequests()).toHaveLength(3);

    stub.requests.length = 0;
    stub.options.models = ['main-model'];
    await expect(speech.generateSpeechAudio('น้ำ')).rejects.toMatchObject({ failure: 'model', message: 'The model service does not know the model voice-model.' });
    expect(speechRequests()).toHaveLength(1);
  });
});

describe('transcription', () => {
  const recording = new Blob([new Uint8Array(2000)], { type: 'audio/mp4; codecs=mp4a' });

  it("uses the learner's service, and gives spoken answers as transcripts", async () => {
    stub.options.transcript = '  ไปตลาด ';
    const transcription = createTranscription({
      capabilities: createModelCapabilities(false, service).getState,
      model: createScriptedModel([]).client,
      service: service.audio,
    });
    expect(await transcription.transcribe(recording, { language: 'th' })).toBe('ไปตลาด');
    expect(await transcription.spokenAnswer(recording)).toEqual({ kind: 'transcript', text: 'ไปตลาด' });
    expect(stub.requests[0]!.body).toEqual({
      model: 'ears-model',
      response_format: 'json',
      language: 'th',
      file: { name: 'recording.mp4', type: 'audio/mp4; codecs=mp4a', size: 2000 },
    });
  });

  it("lets Orvana's cloud model hear the recording itself", async () => {
    const scripted = createScriptedModel([{ text: ' ไปตลาด\n' }]);
    const transcription = createTranscription({
      capabilities: () => ({ chat: true, speech: true, transcription: true, source: 'cloud' }),
      model: scripted.client,
      service: service.audio,
    });
    expect(await transcription.transcribe(recording)).toBe('ไปตลาด');
    const answer = await transcription.spokenAnswer(recording);
    expect(answer).toMatchObject({ kind: 'recording', media: { inlineData: { mimeType: 'audio/mp4' } } });
    expect(scripted.requests[0]!.contents[0]!.parts[0]).toEqual(answer.kind === 'recording' && answer.media);
    expect(scripted.requests[0]!.generationConfig).toMatchObject({ temperature: 0 });
    expect(stub.requests).toHaveLength(0);
  });

  it('fails at once when nothing can transcribe', async () => {
    const chatOnly = createModelService({ settings: memorySettings(), host: null });
    const transcription = createTranscription({ capabilities: createModelCapabilities(false, chatOnly).getState, model: createScriptedModel([]).client, service: chatOnly.audio });
    await expect(transcription.transcribe(recording)).rejects.toBeInstanceOf(ModelNotConfiguredError);
    await expect(transcription.spokenAnswer(recording)).rejects.toBeInstanceOf(ModelNotConfiguredError);
  });
});
