// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { MemoryRouter } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { fillPlaceholders } from '../../base/i18n/translate';
import { dayKey } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { POINTS } from '../../community/points';
import { createLearnerDocument, learnerRef, type LearnerDocument } from '../../learner';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { JUMBLED, MULTIPLE_CHOICE, worksheetLesson } from '../testing/worksheetItems';
import { worksheetServices } from '../testing/worksheetServices';
import { lessonTestRunOptions, type LessonTestOutcome } from './lessonTest';
import { LessonTestResults } from './LessonTestResults';
import { ProctoredTest } from './ProctoredTest';
import { testDisplay } from './testDisplay';
import { createTestResultsService } from './testResults';
import { createTestRun, type TestRun } from './testRun';

const cloud = useLocalServices('proctored-test');
let services: ReturnType<typeof worksheetServices>['services'];
const view = useTestRoot(() => services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
const $$ = <T extends Element = HTMLElement>(selector: string) => [...view.container().querySelectorAll<T>(selector)];
const press = (key: string) => act(() => void document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })));
const phase = () => $('[data-screen=test]')?.dataset.phase;

// Two choices and two jumbled sentences, no vocabulary (three words are too few).
const lesson = { ...worksheetLesson('1.3', [MULTIPLE_CHOICE, JUMBLED]), vocabulary: [] };
let learners = 0;

async function start() {
  const uid = `learner-${++learners}`;
  const learner: LearnerDocument = { uid, lastActivityDate: dayKey(new Date()) };
  await createLearnerDocument(cloud().store, uid, learner);
  services = worksheetServices(async () => cloud().store, learner).services;
  const results = createTestResultsService({ store: async () => cloud().store, addPoints: services.get(POINTS).addPoints });
  const run: TestRun<LessonTestOutcome> = createTestRun(
    lessonTestRunOptions(
      {
        lesson,
        earlierLessons: async () => [],
        languageCode: 'en',
        languageName: 'English',
        romanized: false,
        model: null,
        speech: false,
        translate: (key, values) => fillPlaceholders(key, values),
        seed: 42,
        uid,
        previousScore: undefined,
        retakeUsed: false,
        results,
      },
      'first',
    ),
  );
  const onFinish = vi.fn();
  await view.renderAsync(
    <MemoryRouter initialEntries={['/lessons/1.3/test']}>
      <ProctoredTest
        run={run}
        title="1.3 Test"
        rulesText={'First rule.\n\nSecond **rule**.'}
        display={testDisplay([lesson], 'thai')}
        suggestions={[]}
        dialogueAudio={() => Promise.reject(new Error('no audio'))}
        convert={null}
        results={(outcome, finish) => <LessonTestResults outcome={outcome} onRegrade={null} onFinish={finish} />}
        finishLabel="Back to Lesson"
        onFinish={onFinish}
      />
    </MemoryRouter>,
  );
  const stored = async () => (await cloud().store.getDoc(learnerRef(uid))).data()?.testScores;
  return { run, onFinish, stored };
}

async function begin() {
  const continueButton = $<HTMLButtonElement>('[data-action=continue]')!;
  expect(continueButton.disabled).toBe(true);
  click($('input[type=checkbox]')!);
  expect(continueButton.disabled).toBe(false);
  click(continueButton);
  await vi.waitFor(() => expect(phase()).toBe('testing'));
}

describe('a proctored lesson test', () => {
  it('shows its rules in paragraphs, then one question at a time answered with the keys, to a stored result', async () => {
    const { run, stored } = await start();
    expect($$('[data-phase=rules] p').map((p) => p.textContent)).toEqual(['First rule.', 'Second rule.']);
    expect($('[data-phase=rules] strong')?.textContent).toBe('rule');
    await begin();
    const questions = run.getState().questions!;
    expect(questions.map(({ question }) => question.type).sort()).toEqual(['APP_MC', 'APP_MC', 'JUMBLED', 'JUMBLED']);
    for (const [index, { question }] of questions.entries()) {
      expect($('[data-index]')?.dataset.index).toBe(String(index));
      const next = $<HTMLButtonElement>('[data-action=next]')!;
      expect(next.disabled).toBe(true);
      press('Enter');
      expect(run.getState().index).toBe(index);
      if (question.type === 'APP_MC') {
        const right = question.options.indexOf(question.correctAnswer);
        press(index % 2 ? String(right + 1) : 'ABC'[right]!);
        expect($('[role=radio][aria-checked=true]')?.dataset.option).toBe(String(right));
      } else if (question.type === 'JUMBLED') {
        for (const token of question.correctOrder) click($$(`[data-area=bank] [data-token="${token}"]`)[0]!);
      }
      press('Enter');
    }
    await vi.waitFor(() => expect(phase()).toBe('finished'));
    // Four right of four, scaled: 100.
    expect($('[data-score]')?.dataset.score).toBe('100');
    expect(await stored()).toEqual({ '1.3': 100 });
  });

  it('ends without a result when the window loses the focus', async () => {
    const { run, stored } = await start();
    await begin();
    vi.spyOn(document, 'hasFocus').mockReturnValue(false);
    act(() => void window.dispatchEvent(new Event('blur')));
    await vi.waitFor(() => expect(phase()).toBe('ended'));
    expect($('[role=alert]')?.textContent).toContain('You left the test window. Your progress has been lost.');
    expect(run.getState().ended).toBe('leftWindow');
    expect(await stored()).toBeUndefined();
  });

  it('asks before leaving on Escape; staying goes on, leaving finishes without a result', async () => {
    const { onFinish, stored } = await start();
    await begin();
    press('Escape');
    expect($('[role=dialog]')?.textContent).toContain('Leave the test?');
    click($('[data-action=stay]')!);
    expect($('[role=dialog]')).toBeNull();
    expect(phase()).toBe('testing');
    press('Escape');
    click($('[data-action=leave]')!);
    await vi.waitFor(() => expect(onFinish).toHaveBeenCalledOnce());
    expect(await stored()).toBeUndefined();
  });
});
