import 'fake-indexeddb/auto';
import { describe, expect, it } from 'vitest';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { fillPlaceholders } from '../../base/i18n/translate';
import type { CloudServices } from '../../cloud';
import { useLocalWindows } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef } from '../../learner';
import { worksheetLesson } from '../testing/worksheetItems';
import { createTestResultsService } from './testResults';
import type { TestAnswer } from './testQuestions';
import type { RunQuestion } from './testRun';
import { unitTestRunOptions, type UnitTestOptions } from './unitTest';

const openWindows = useLocalWindows('unit-test');

/** The right answer to each question, or a wrong one for the positions given. */
function answersFor(questions: readonly RunQuestion[], wrong: ReadonlySet<number> = new Set()): (TestAnswer | undefined)[] {
  return questions.map(({ question }, index) => {
    const right = wrong.has(index) ? null : true;
    switch (question.type) {
      case 'APP_FILL_BLANK':
        return right ? question.accepted[0]! : 'ผิด';
      case 'JUMBLED':
        return right ? question.correctOrder : [...question.correctOrder].reverse();
      case 'VOCAB_MC':
      case 'APP_MC':
        return right ? question.correctAnswer : question.options.find((option) => option !== question.correctAnswer);
      default:
        return undefined;
    }
  });
}

async function setUp(overrides: Partial<UnitTestOptions> = {}) {
  const [services] = (await openWindows(1)) as [CloudServices];
  await createLearnerDocument(services.store, 'ana', { uid: 'ana' });
  const options: UnitTestOptions = {
    unit: 1,
    lessons: [worksheetLesson('1.1'), worksheetLesson('1.2')],
    allLessonsTested: true,
    languageCode: 'en',
    languageName: 'English',
    romanized: false,
    model: null,
    speech: false,
    translate: (key, values) => fillPlaceholders(key, values),
    seed: 9,
    uid: 'ana',
    results: createTestResultsService({ store: async () => services.store, addPoints: async () => undefined }),
    ...overrides,
  };
  const run = unitTestRunOptions(options);
  // Built from the course, whether or not a model grades the answers.
  const questions = await unitTestRunOptions({ ...options, model: null }).prepare(() => undefined);
  const stored = async () => (await services.store.getDoc(learnerRef('ana'))).data()?.unitTestScores;
  return { run, questions, stored };
}

describe('an offline unit test', () => {
  it('has no listening or translation, and a perfect run stores 100 with its counts', async () => {
    const { run, questions, stored } = await setUp();
    expect(new Set(questions.map((q) => q.section))).toEqual(new Set(['vocabulary', 'situational', 'production']));
    expect(questions.some(({ question }) => question.type === 'TRANSLATION' || question.type === 'LISTENING')).toBe(false);
    const outcome = await run.grade(questions, answersFor(questions));
    expect(outcome).toMatchObject({ percent: 100, passed: true, placement: false });
    expect(await stored()).toEqual({ '1': expect.objectContaining({ score: 100, isPlacementTest: false, totalQuestions: questions.length, correctAnswers: questions.length }) });
  });

  it('reports the percent over the points offered, and a placement test under 90 stores nothing', async () => {
    const { run, questions, stored } = await setUp({ allLessonsTested: false });
    // Wrong: the first vocabulary question (3 of the points) and the first jumbled sentence (5).
    const wrong = new Set([questions.findIndex((q) => q.section === 'vocabulary'), questions.findIndex((q) => q.section === 'production')]);
    const possible = questions.reduce((sum, { question }) => sum + question.points, 0);
    const outcome = await run.grade(questions, answersFor(questions, wrong));
    expect(outcome.percent).toBe(Math.round(((possible - 8) / possible) * 100));
    expect(outcome).toMatchObject({ passed: false, placement: true, passMark: 90, saved: null });
    expect(outcome.sections.find((s) => s.id === 'production')).toEqual({ id: 'production', right: 1, total: 2 });
    expect(await stored()).toBeUndefined();
  });

  it('takes the model’s lenient verdict on open answers when a model grades them', async () => {
    const { client } = createScriptedModel([{ text: JSON.stringify({ fillBlankResults: [{ isCorrect: true }, { isCorrect: true }, { isCorrect: true }], translationResults: [], jumbledResults: [{ isCorrect: true }, { isCorrect: true }] }) }]);
    const { run, questions } = await setUp({ model: client });
    const open = new Set(questions.flatMap(({ question }, index) => (question.type === 'JUMBLED' || question.type === 'APP_FILL_BLANK' ? [index] : [])));
    const outcome = await run.grade(questions, answersFor(questions, open));
    expect(outcome.percent).toBe(100);
  });
});
