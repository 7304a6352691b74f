import 'fake-indexeddb/auto';
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { createModelClient, NO_MODEL_TRANSPORT, type ModelClient } from '../../assistant';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import { COLLECTIONS, doc, type CloudServices } from '../../cloud';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import { learnerRef, type LearnerDocument } from '../../learner';
import { createPointsService, createPointsToasts } from '../../community/points';
import { resolveLanguage } from '../../base/i18n/registry';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { createPersonalVocabulary, type PersonalVocabulary } from './personalVocabulary';
import { learnerSession, startPersonalVocabulary } from './testing/personalSetup';

const UID = 'noi';
const openServices = useFreshLocalServices('personal-vocabulary');

const LESSON_ANSWER = JSON.stringify({
  title: 'At the market',
  matchingExercise: { prompt: 'Match the words', pairs: [{ promptThai: 'ข้าว', answer: 'rice' }] },
  fillBlankExercise: { prompt: 'Fill in the blank', sentences: [{ start: 'กิน', end: 'ครับ', correctAnswer: 'ข้าว' }] },
  culturalNote: { title: 'Markets', content: 'Morning markets open early.' },
  jumbledSentence: { prompt: 'Put the words in order', sentences: [{ correctOrder: ['ผม', 'กิน', 'ข้าว'], hint: 'I eat rice' }] },
  phoneticPrompt: 'gin khâao',
  thaiPrompt: 'กินข้าว',
});
const REJECTED: ScriptedReply = { error: Object.assign(new Error('Request rejected'), { status: 400 }) };

interface Setup {
  cloud: CloudServices;
  vocabulary: PersonalVocabulary;
  toasts: number[];
}

let running: PersonalVocabulary | undefined;
afterEach(() => running?.stopLearner());

async function setUp(model: ModelClient, profile: Partial<LearnerDocument> = {}): Promise<Setup> {
  const cloud = await openServices();
  const setup = await startPersonalVocabulary(cloud, model, { uid: UID, ...profile });
  const toasts: number[] = [];
  setup.toasts.subscribe(() => toasts.push(setup.toasts.getState()?.amount ?? 0));
  running = setup.vocabulary;
  return { cloud, vocabulary: setup.vocabulary, toasts };
}

const words = (...thai: string[]) => thai.map((word, index) => ({ thai: word, phonetic: `p${index}`, translation: `t${index}` }));
const totalPoints = async (cloud: CloudServices) => (await cloud.store.getDoc(learnerRef(UID))).get('totalPoints');

describe('saved words on the local back end', () => {
  it('are added, listed oldest first, changed and deleted, with 2 points per saved word', async () => {
    const { cloud, vocabulary, toasts } = await setUp(createModelClient(() => NO_MODEL_TRANSPORT));
    const first = await vocabulary.saveWords([{ thai: ' ข้าวผัด ', phonetic: 'khâao-phàt', translation: 'fried rice' }, { thai: '  ', phonetic: 'x', translation: 'y' }]);
    await vocabulary.saveWords(words('ส้มตำ', 'น้ำแข็ง'));
    await expect.poll(() => vocabulary.getState().words.map((word) => word.thai)).toEqual(['ข้าวผัด', 'ส้มตำ', 'น้ำแข็ง']);
    expect(vocabulary.getState().words[0]).toMatchObject({ id: first[0]!.id, phonetic: 'khâao-phàt', translation: 'fried rice', languageCode: 'en' });
    await expect.poll(() => totalPoints(cloud)).toBe(106);
    await expect.poll(() => toasts).toEqual([2, 4]);

    await vocabulary.updateWord(first[0]!.id, { thai: 'ข้าวผัด', phonetic: 'khâao-phàt', translation: 'fried rice with egg' });
    await vocabulary.deleteWord(vocabulary.getState().words[1]!.id);
    await expect.poll(() => vocabulary.getState().words.map((word) => [word.thai, word.translation])).toEqual([
      ['ข้าวผัด', 'fried rice with egg'],
      ['น้ำแข็ง', 't1'],
    ]);
  });

  it("refuses to change another learner's word, and a save without Thai", async () => {
    const { cloud, vocabulary } = await setUp(createModelClient(() => NO_MODEL_TRANSPORT));
    await cloud.store.setDoc(doc(COLLECTIONS.CUSTOM_WORDS, 'theirs'), { uid: 'someone-else', thai: 'ไก่', phonetic: '', translation: '' });
    await expect(vocabulary.deleteWord('theirs')).rejects.toThrow('not in your Cloud Dictionary');
    await expect(vocabulary.updateWord('theirs', { thai: 'ไข่', phonetic: '', translation: '' })).rejects.toThrow('not in your Cloud Dictionary');
    expect((await cloud.store.getDoc(doc(COLLECTIONS.CUSTOM_WORDS, 'theirs'))).get('thai')).toBe('ไก่');
    await expect(vocabulary.saveWords(words(' '))).rejects.toThrow('No Thai word available to save.');
  });
});

describe('reading the Cloud Dictionary', () => {
  it('reports a failed read, and reads again when asked', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const cloud = await openServices();
    let opens = 0;
    const vocabulary = createPersonalVocabulary({
      // The first opening of the store fails, as it does when the cloud cannot be reached.
      store: async () => {
        opens += 1;
        if (opens === 1) throw new Error('The cloud could not be opened.');
        return cloud.store;
      },
      session: learnerSession({ uid: UID }),
      language: { getState: () => ({ selectedLanguage: resolveLanguage('en') }) },
      model: createModelClient(() => NO_MODEL_TRANSPORT),
      points: createPointsService({ store: async () => cloud.store }),
      toasts: createPointsToasts(createSettingsStore([memoryArea]), () => undefined),
    });
    running = vocabulary;
    vocabulary.startLearner(UID);
    await expect.poll(() => vocabulary.getState().status).toBe('failed');
    vocabulary.retry();
    await expect.poll(() => vocabulary.getState().status).toBe('ready');
    expect(vocabulary.getState()).toMatchObject({ uid: UID, words: [], lessons: [] });
  });
});

describe('personal lessons', () => {
  let warn: MockInstance<typeof console.warn>;
  beforeEach(() => {
    warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    // The model client reports a failure it gives up on.
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
  });

  it('are not tried without a model, however many words wait', async () => {
    const { vocabulary } = await setUp(createModelClient(() => NO_MODEL_TRANSPORT), { customLessonThreshold: 5 });
    await vocabulary.saveWords(words('ก', 'ข', 'ค', 'ง', 'จ', 'ฉ'));
    await expect.poll(() => vocabulary.getState().words.length).toBe(6);
    expect(vocabulary.getState()).toMatchObject({ generating: false, generationFailure: null, lessons: [] });
  });

  it('after a failure wait for the words to change, then use the oldest words in one write', async () => {
    const scripted = createScriptedModel([REJECTED, { text: LESSON_ANSWER }]);
    const { cloud, vocabulary } = await setUp(scripted.client, { customLessonThreshold: 5 });
    await vocabulary.saveWords(words('ก', 'ข', 'ค', 'ง'));
    await vocabulary.saveWords(words('จ', 'ฉ'));
    await expect.poll(() => vocabulary.getState().generationFailure).toBe('failed');
    expect(warn).toHaveBeenCalledWith('Failed to create the Cloud Dictionary lesson:', expect.objectContaining({ message: 'Request rejected' }));
    expect(scripted.requests).toHaveLength(1);
    expect(scripted.requests[0]!.contents[0]!.parts.at(-1)).toMatchObject({ text: expect.stringContaining('5. จ (p0) - t0') });

    // A newer word is not among the oldest five: the same failed selection is not tried again.
    await vocabulary.saveWords(words('ช'));
    await expect.poll(() => vocabulary.getState().words.length).toBe(7);
    expect(scripted.requests).toHaveLength(1);

    const [oldest] = vocabulary.getState().words;
    await vocabulary.updateWord(oldest!.id, { thai: 'ก', phonetic: 'gɔɔ', translation: 'chicken letter' });
    await expect.poll(() => vocabulary.getState().lessons.map((lesson) => lesson.id)).toEqual(['custom-1']);
    await expect.poll(() => vocabulary.getState().words.filter((word) => word.lessonId === 'custom-1').length).toBe(5);
    expect(vocabulary.getState()).toMatchObject({ generating: false, generationFailure: null });
    expect(vocabulary.getState().words.filter((word) => !word.lessonId).map((word) => word.thai)).toEqual(['ฉ', 'ช']);

    const stored = (await cloud.store.getDoc(doc(COLLECTIONS.CUSTOM_LESSONS, `${UID}_custom-1`))).data()!;
    expect(stored).toMatchObject({ id: 'custom-1', uid: UID, isCustom: true, title: 'At the market', languageCode: 'en' });
    expect((stored.worksheet as Array<{ type: string }>).map((item) => item.type)).toEqual(['MATCHING', 'FILL_IN_THE_BLANK', 'CULTURAL_NOTE', 'JUMBLED_SENTENCE']);
    const lesson = await vocabulary.customLesson(UID, 'custom-1');
    expect(lesson).toMatchObject({ id: 'custom-1', isCustom: true, title: { en: 'At the market' }, listeningSpeaking: { speakingType: 'read' } });
    expect(lesson!.vocabulary[0]).toMatchObject({ thai: 'ก', phonetic: 'gɔɔ', translations: { en: 'chicken letter' } });
    expect(await vocabulary.customLesson('someone-else', 'custom-1')).toBeNull();
    expect(scripted.remaining()).toBe(0);
  });

  it('ask for an edit when the store refused an empty field, and try again when the learner asks', async () => {
    const scripted = createScriptedModel([{ error: Object.assign(new Error('Unsupported field value: undefined (found in field phonetic)'), { status: 400 }) }, REJECTED]);
    const { vocabulary } = await setUp(scripted.client, { customLessonThreshold: 5 });
    await vocabulary.saveWords(words('ก', 'ข', 'ค', 'ง', 'จ'));
    await expect.poll(() => vocabulary.getState().generationFailure).toBe('wordsNeedEdit');
    vocabulary.retryLessonGeneration();
    await expect.poll(() => scripted.requests.length).toBe(2);
    await expect.poll(() => vocabulary.getState().generationFailure).toBe('failed');
  });
});
