import { describe, expect, it, vi } from 'vitest';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import { WORDS } from '../testing/worksheetItems';
import { generateLessonTest, generateUnitQuestions, type GenerationContext } from './generatedTest';
import { seededRandom } from './seededRandom';

const choice = (n: number, correctAnswer = 'ข') => ({ question: `Question ${n}`, options: ['ก', 'ข', 'ค'], correctAnswer });
const fill = (n: number) => ({ start: `Start ${n}`, end: 'end', correctAnswer: 'เป็น' });
const GOOD = {
  applicationMC: [1, 2, 3, 4, 5].map((n) => choice(n)),
  applicationFillBlank: [1, 2, 3].map(fill),
  listeningDialogue: [
    { speaker: 'A', line: 'สวัสดีค่ะ' },
    { speaker: 'B', line: 'สวัสดีครับ' },
  ],
  listeningQuestions: [1, 2, 3].map((n) => choice(n)),
};
const reply = (answer: unknown): ScriptedReply => ({ text: JSON.stringify(answer) });

function context(replies: ScriptedReply[]) {
  const scripted = createScriptedModel(replies);
  const onRetry = vi.fn();
  const generation: GenerationContext = { model: scripted.client, languageName: 'English', languageCode: 'en', romanized: false, onRetry };
  return { scripted, onRetry, generation };
}

describe('a generated lesson test', () => {
  it('takes a good answer as it is, with the points of each kind', async () => {
    const { scripted, onRetry, generation } = context([reply(GOOD)]);
    const test = await generateLessonTest('He, She, We', WORDS, generation, true);
    expect(test.application.map((q) => [q.type, q.points])).toEqual([...Array(5).fill(['APP_MC', 7]), ...Array(3).fill(['APP_FILL_BLANK', 7])]);
    expect(test.listening).toMatchObject({ type: 'LISTENING', points: 6, dialogue: GOOD.listeningDialogue });
    expect(test.listening!.questions).toHaveLength(3);
    expect(onRetry).not.toHaveBeenCalled();
    const request = scripted.requests[0]!;
    expect(request.generationConfig?.responseSchema?.required).toEqual(['applicationMC', 'applicationFillBlank', 'listeningDialogue', 'listeningQuestions']);
    expect(request.generationConfig?.thinkingConfig).toEqual({ thinkingLevel: 'high' });
    const prompt = JSON.stringify(request.contents);
    expect(prompt).toContain('\\"เขา\\" (kháo) means \\"he/she\\"');
  });

  it('trims extra questions and drops a choice whose answer is not an option', async () => {
    const { generation } = context([reply({ ...GOOD, applicationMC: [choice(0, 'ง'), ...[1, 2, 3, 4, 5, 6, 7].map((n) => choice(n))] })]);
    const test = await generateLessonTest('Lesson', WORDS, generation, true);
    expect(test.application.filter((q) => q.type === 'APP_MC').map((q) => q.type === 'APP_MC' && q.question)).toEqual(['Question 1', 'Question 2', 'Question 3', 'Question 4', 'Question 5']);
  });

  it.each([
    ['invalid options leave too few questions', { ...GOOD, applicationMC: [choice(1, 'ง'), ...[2, 3, 4, 5].map((n) => choice(n))] }],
    ['too few fill-ins', { ...GOOD, applicationFillBlank: [fill(1), fill(2)] }],
    ['too few listening questions', { ...GOOD, listeningQuestions: [choice(1)] }],
    ['not JSON at all', 'no test today'],
  ])('retries once when %s, telling the screen', async (_, bad) => {
    const { scripted, onRetry, generation } = context([typeof bad === 'string' ? { text: bad } : reply(bad), reply(GOOD)]);
    const test = await generateLessonTest('Lesson', WORDS, generation, true);
    expect(test.application).toHaveLength(8);
    expect(onRetry).toHaveBeenCalledOnce();
    expect(scripted.remaining()).toBe(0);
  });

  it('fails after a failure and a second bad answer', async () => {
    const { onRetry, generation } = context([{ error: new Error('Service down') }, reply({ ...GOOD, applicationFillBlank: [] })]);
    await expect(generateLessonTest('Lesson', WORDS, generation, true)).rejects.toThrow(/Only 0 valid fill-in questions of 3/);
    expect(onRetry).toHaveBeenCalledOnce();
  });

  it('asks for no dialogue when nothing can read it aloud', async () => {
    const { scripted, generation } = context([reply({ applicationMC: GOOD.applicationMC, applicationFillBlank: GOOD.applicationFillBlank })]);
    const test = await generateLessonTest('Lesson', WORDS, generation, false);
    expect(test.listening).toBeNull();
    expect(Object.keys(scripted.requests[0]!.generationConfig!.responseSchema!.properties!)).toEqual(['applicationMC', 'applicationFillBlank']);
    expect(JSON.stringify(scripted.requests[0]!.contents)).not.toContain('dialogue');
  });
});

describe('generated unit questions', () => {
  it('become the situational and production sections, jumbled words shuffled from the right order', async () => {
    const answer = {
      applicationMC: [1, 2, 3, 4, 5].map((n) => choice(n)),
      applicationFillBlank: [1, 2, 3].map(fill),
      translationQuestions: [1, 2, 3].map((n) => ({ nativePhrase: `Phrase ${n}`, correctAnswer: 'สวัสดี' })),
      jumbledQuestions: [
        { prompt: 'Very good', correctOrder: ['ดี', 'ดี', 'ครับ'] },
        { prompt: 'He is a friend', correctOrder: ['เขา', 'เป็น', 'เพื่อน'] },
      ],
    };
    const { generation } = context([reply(answer)]);
    const unit = await generateUnitQuestions(['1.1: Hello'], WORDS, generation, seededRandom(4));
    expect(unit.situational.map((q) => q.points)).toEqual([4, 4, 4, 4, 4, 4, 4, 4]);
    expect(unit.production.map((q) => q.type)).toEqual(['TRANSLATION', 'TRANSLATION', 'TRANSLATION', 'JUMBLED', 'JUMBLED']);
    const [first] = unit.production.filter((q) => q.type === 'JUMBLED');
    expect(first!.type === 'JUMBLED' && [...first!.scrambledWords].sort()).toEqual(['ครับ', 'ดี', 'ดี']);
    expect(unit.production[0]).toMatchObject({ acceptableAnswers: [] });
  });
});
