import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createModelClient, type MediaPart, type TransportRequest } from '../../assistant';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import { serviceOnStub } from '../../assistant/testing/serviceOnStub';
import { startStubModelService, type StubModelService } from '../../assistant/testing/stubModelService';
import { summaryUnits } from '../../course/catalogUnits';
import { memorySettings } from '../../utils/testing/testServices';
import { testAudioServices } from '../audio/testing/testAudio';
import { CONVERSATION_MISSING, MALFORMED_EXERCISE, QUESTIONS_MISSING } from './generatedExercise';
import { createListeningService, type ListeningService } from './listeningService';
import { GOOD_EXERCISE, listeningLesson, SCORED_FEEDBACK } from './testing/listeningFixtures';

const UNITS = summaryUnits(
  Array.from({ length: 22 }, (_, lesson) => ({ id: `1.${lesson}`, title: { en: `Lesson 1.${lesson}` } })) as never,
  'en',
);

const RECORDING: MediaPart = { inlineData: { mimeType: 'audio/mp4', data: 'AAAA' } };

function scriptedService(replies: ScriptedReply[]) {
  const scripted = createScriptedModel(replies);
  const service = createListeningService({
    model: scripted.client,
    transcription: { spokenAnswer: async () => ({ kind: 'recording', media: RECORDING }) },
    units: () => UNITS,
    random: () => 0,
  });
  return { service, requests: scripted.requests };
}

const promptOf = (request: TransportRequest) => request.contents[0]!.parts.map((part) => ('text' in part ? part.text : '')).join('');

describe('generating the exercise', () => {
  it('asks for the lesson\'s dialogue length with its words and the started lessons, and localises the answer', async () => {
    const { service, requests } = scriptedService([{ text: JSON.stringify(GOOD_EXERCISE) }]);
    const exercise = await service.generateExercise({ lesson: listeningLesson('1.1'), languageCode: 'fr', learner: { testScores: { '1.0': 80, 'custom-2': 50 } } });
    const request = requests[0]!;
    expect(request.modelKey).toBe('FLASH');
    expect(request.systemInstruction).toBeUndefined();
    expect(request.generationConfig).toMatchObject({ responseMimeType: 'application/json', thinkingConfig: { thinkingLevel: 'high' } });
    expect(request.generationConfig?.responseSchema?.required).toEqual(['conversation', 'comprehensionQuestions', 'speakingPrompt', 'phoneticPrompt', 'speakingType']);
    const prompt = promptOf(request);
    expect(prompt).toContain('native language is French, with 3 to 5 lines');
    expect(prompt).toContain('ซื้อ (sʉ́ʉ) - to buy');
    expect(prompt).toContain("lesson's 2 words");
    // Only course lessons count as started.
    expect(prompt).toContain('started these lessons: 1.0 (Lesson 1.0).');
    expect(exercise.conversation[1]).toEqual({ speaker: 'B', line: { fr: 'ไปตลาดครับ' } });
    expect(exercise.comprehensionQuestions.questions[2]).toEqual({ question: { fr: 'How polite is A?' }, options: [{ fr: 'Rude' }, { fr: 'Neutral' }, { fr: 'Polite' }], correctIndex: 2 });
    expect(exercise.speakingType).toBe('read');
  });

  it('tells a complete beginner apart when there is neither lesson nor started lesson', async () => {
    const { service, requests } = scriptedService([{ text: JSON.stringify(GOOD_EXERCISE) }]);
    await service.generateExercise({ lesson: null, languageCode: 'en', learner: null });
    expect(promptOf(requests[0]!)).toContain('with 2 to 4 lines');
    expect(promptOf(requests[0]!)).toContain('complete beginner who knows only basic greetings');
  });

  it.each([
    ['no conversation', { ...GOOD_EXERCISE, conversation: undefined }, MALFORMED_EXERCISE],
    ['no questions', { ...GOOD_EXERCISE, comprehensionQuestions: { type: 'MULTIPLE_CHOICE', prompt: 'x' } }, MALFORMED_EXERCISE],
    ['an empty list of questions', { ...GOOD_EXERCISE, comprehensionQuestions: { ...GOOD_EXERCISE.comprehensionQuestions, questions: [] } }, QUESTIONS_MISSING],
    [
      'only unusable questions',
      { ...GOOD_EXERCISE, comprehensionQuestions: { ...GOOD_EXERCISE.comprehensionQuestions, questions: [{ question: 'Q', options: ['a', 'b'], correctIndex: 5 }] } },
      QUESTIONS_MISSING,
    ],
    ['no lines', { ...GOOD_EXERCISE, conversation: [{ speaker: 'A', line: '  ' }] }, CONVERSATION_MISSING],
  ])('fails on %s', async (_, answer, message) => {
    const { service } = scriptedService([{ text: JSON.stringify(answer) }]);
    await expect(service.generateExercise({ lesson: listeningLesson('2.7'), languageCode: 'en', learner: null })).rejects.toThrow(message);
  });
});

describe('analysing a spoken phrase', () => {
  const phrase = { thai: 'ไปตลาดครับ', phonetic: 'bpai dtà-làat khráp', type: 'read' as const };

  it('sends the recording before the prompt, with the learner in the system instruction, and scores three aspects', async () => {
    const { service, requests } = scriptedService([{ text: JSON.stringify(SCORED_FEEDBACK) }]);
    const feedback = await service.analyzeSpokenPhrase({ recording: new Blob(['x']), phrase, languageCode: 'de-DE', learner: { firstName: 'Anna' } });
    const request = requests[0]!;
    expect(request.contents[0]!.parts[0]).toEqual(RECORDING);
    expect(promptOf(request)).toContain('"ไปตลาดครับ" (bpai dtà-làat khráp)');
    expect(promptOf(request)).toContain('Write all feedback in German.');
    expect(request.systemInstruction).toContain('You are talking with Anna.');
    expect(feedback.aspects.map(({ aspect, score }) => [aspect, score])).toEqual([
      ['pronunciation', 4],
      ['fluency', 3],
      ['tone', 4],
    ]);
    expect(feedback.transcript).toBeNull();
  });

  it('fails on an answer without its verdict', async () => {
    const { service } = scriptedService([{ text: JSON.stringify({ overallScore: 3 }) }]);
    await expect(service.analyzeSpokenPhrase({ recording: new Blob(['x']), phrase, languageCode: 'en', learner: null })).rejects.toThrow('Speech analysis returned an incomplete answer.');
  });

  describe("on the learner's own service, which transcribes", () => {
    let stub: StubModelService;
    let service: ListeningService;
    beforeAll(async () => {
      stub = await startStubModelService();
      const modelService = await serviceOnStub(stub);
      const audio = testAudioServices(memorySettings(), undefined, modelService);
      service = createListeningService({ model: createModelClient(() => modelService.transport, { backoffMs: 1 }), transcription: audio.transcription, units: () => UNITS });
    });
    afterAll(() => stub.close());

    it('scores only fluency from the transcript, and sends the recording to the transcription as a WAV file', async () => {
      // Replies go to the requests in order: the transcription, then the analysis.
      stub.reply({ content: 'ไปตลาด' }, { content: { ...SCORED_FEEDBACK, fluencyScore: 2 } });
      const recording = new Blob([new Uint8Array(2000)], { type: 'audio/wav' });
      const feedback = await service.analyzeSpokenPhrase({ recording, phrase, languageCode: 'en', learner: null });
      expect(feedback.transcript).toBe('ไปตลาด');
      expect(feedback.aspects).toEqual([{ aspect: 'fluency', score: 2, feedback: 'A little slow.' }]);
      const [transcription, chat] = stub.requests.slice(-2);
      expect(transcription!.path).toBe('/v1/audio/transcriptions');
      expect(transcription!.body).toMatchObject({ language: 'th', file: { name: 'recording.wav' } });
      expect(JSON.stringify(chat!.body.messages)).toContain('A transcription service heard: \\"ไปตลาด\\"');
      const schema = (chat!.body.response_format as { json_schema: { schema: { required: string[] } } }).json_schema.schema;
      expect(schema.required).not.toContain('toneScore');
    });
  });
});
