import { describe, expect, it } from 'vitest';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { fillPlaceholders } from '../../base/i18n/translate';
import { WORDS, worksheetLesson } from '../testing/worksheetItems';
import { lessonAttemptKind, lessonTestRunOptions, type LessonTestOptions } from './lessonTest';
import type { TestResultsService } from './testResults';

const choice = (n: number) => ({ question: `Q${n}`, options: ['ก', 'ข', 'ค'], correctAnswer: 'ข' });
const ANSWER = {
  applicationMC: [1, 2, 3, 4, 5].map(choice),
  applicationFillBlank: [1, 2, 3].map((n) => ({ start: `S${n}`, end: '', correctAnswer: 'เป็น' })),
  listeningDialogue: [
    { speaker: 'A', line: 'สวัสดีค่ะ' },
    { speaker: 'B', line: 'สวัสดีครับ' },
  ],
  listeningQuestions: [1, 2, 3].map(choice),
};
const noResults: TestResultsService = {
  saveLessonTestScore: async (_uid, _lesson, score) => ({ stored: score, points: score }),
  saveUnitTestResult: async () => ({ passed: false, store: false, points: 0, passBonus: false }),
};

function options(overrides: Partial<LessonTestOptions>): LessonTestOptions {
  return {
    lesson: { ...worksheetLesson('1.3'), vocabulary: [...WORDS, { thai: 'บ้าน', phonetic: 'bâan', translations: { en: 'house' }, audioUrl: '' }] },
    earlierLessons: async () => [],
    languageCode: 'en',
    languageName: 'English',
    romanized: false,
    model: null,
    speech: false,
    translate: (key, values) => fillPlaceholders(key, values),
    seed: 5,
    uid: 'ana',
    previousScore: undefined,
    retakeUsed: false,
    results: noResults,
    ...overrides,
  };
}

describe('a lesson test with a model', () => {
  it('has the vocabulary and application questions mixed, the listening section last, and a perfect run scores 100', async () => {
    const { client } = createScriptedModel([{ text: JSON.stringify(ANSWER) }]);
    const run = lessonTestRunOptions(options({ model: client, speech: true }), 'first');
    const questions = await run.prepare(() => undefined);
    expect(questions.map(({ question }) => question.type).slice(0, -1).sort()).toEqual([...Array(5).fill('APP_FILL_BLANK').slice(0, 3), ...Array(5).fill('APP_MC'), ...Array(5).fill('VOCAB_MC')].sort());
    expect(questions.at(-1)!.question.type).toBe('LISTENING');
    const answers = questions.map(({ question }) =>
      question.type === 'LISTENING' ? { 0: 'ข', 1: 'ข', 2: 'ข' } : question.type === 'APP_FILL_BLANK' ? 'เป็น' : question.type === 'VOCAB_MC' || question.type === 'APP_MC' ? question.correctAnswer : undefined,
    );
    const outcome = await run.grade(questions, answers);
    expect(outcome).toMatchObject({ score: { raw: 100, score: 100 }, scaled: false, retake: false, saved: { stored: 100 } });
  });

  it('leaves the listening out without speech and scales the rest to 100', async () => {
    const { client } = createScriptedModel([{ text: JSON.stringify({ applicationMC: ANSWER.applicationMC, applicationFillBlank: ANSWER.applicationFillBlank }) }]);
    const run = lessonTestRunOptions(options({ model: client, speech: false }), 'retake');
    const questions = await run.prepare(() => undefined);
    expect(questions.some(({ question }) => question.type === 'LISTENING')).toBe(false);
    const answers = questions.map(({ question }) => (question.type === 'APP_FILL_BLANK' ? 'เป็น' : question.type === 'VOCAB_MC' || question.type === 'APP_MC' ? question.correctAnswer : undefined));
    // A perfect retake: 100 scaled, capped at 80.
    expect(await run.grade(questions, answers)).toMatchObject({ score: { raw: 100, score: 80 }, scaled: true, retake: true });
  });
});

describe('which attempt a learner is on', () => {
  it.each([
    [undefined, false, 'first'],
    [80, false, 'retake'],
    [81, false, null],
    [50, true, null],
  ] as const)('after %s (retake used: %s): %s', (score, used, kind) => {
    expect(lessonAttemptKind(score, used)).toBe(kind);
  });
});
