// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { dayKey } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, type LearnerDocument } from '../../learner';
import { click, enterValue, useTestRoot } from '../../utils/testing/testRoot';
import type { Lesson } from '../lesson';
import { FILL_IN, JUMBLED, MATCHING, MULTIPLE_CHOICE, NOTE, worksheetLesson } from '../testing/worksheetItems';
import { worksheetServices, type WorksheetServicesOptions } from '../testing/worksheetServices';
import { WorksheetSection } from './WorksheetSection';

const cloud = useLocalServices('worksheet-section');
let services: ReturnType<typeof worksheetServices>['services'];
const view = useTestRoot(() => services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
const $$ = <T extends Element = HTMLElement>(selector: string) => [...view.container().querySelectorAll<T>(selector)];

let learners = 0;
async function open(lesson: Lesson, options: WorksheetServicesOptions & { profile?: Partial<LearnerDocument> } = {}) {
  const uid = `learner-${++learners}`;
  const learner: LearnerDocument = { uid, readingLevel: 'advanced', lastActivityDate: dayKey(new Date()), currentStreak: 1, ...options.profile };
  await createLearnerDocument(cloud().store, uid, learner);
  const made = worksheetServices(async () => cloud().store, learner, options);
  services = made.services;
  // The lessons before this one that the learner has opened are in memory.
  for (const document of options.course ?? []) await made.catalog.loadLessonOnDemand(String(document.id));
  await view.renderAsync(<WorksheetSection lesson={lesson} />);
  await vi.waitFor(() => expect($('[role=status]')).toBeNull());
  return uid;
}

const key = (element: Element, name: string) => act(() => void element.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true })));
const focus = (element: HTMLElement) => act(() => element.focus());
const exercises = () => $$('[data-exercise]');
const checkButton = (exercise: Element) => exercise.querySelector<HTMLButtonElement>('[data-action=check]')!;
/** The tally's text, after its icon. */
const tally = (exercise: Element) => exercise.querySelector('[data-tally]')?.lastChild?.textContent;

describe('the worksheet section', () => {
  it('shows a note as Markdown with its "•" lines as a list, and every exercise with its check button', async () => {
    await open(worksheetLesson('3.1'));
    expect($('[data-note] strong')?.textContent).toBe('When');
    expect($$('[data-note] li').map((item) => item.textContent)).toEqual(['First point', 'Second point']);
    expect(exercises().map((exercise) => checkButton(exercise)?.textContent)).toEqual(Array(4).fill('Check Answers'));
    // Lessons beyond units 1 and 2 show Thai script only.
    expect($('[role=radiogroup][aria-labelledby]')).toBeNull();
  });

  describe('a blank with the suggestion list', () => {
    const fillIn = () => worksheetLesson('1.3', [FILL_IN]);
    const field = () => $$<HTMLInputElement>('input[role=combobox]')[0]!;
    const options = () => $$('[role=option]').map((option) => option.textContent);

    it('suggests words for romanized text, moves round with the arrows, and picks with Enter', async () => {
      await open(fillIn());
      focus(field());
      // "phʉ̂an" starts with "p"; "bpen" only loosely, as "pen".
      enterValue(field(), 'p');
      expect(options()).toEqual(['เพื่อนphʉ̂an', 'เป็นbpen']);
      expect(field().getAttribute('aria-expanded')).toBe('true');
      key(field(), 'ArrowDown');
      key(field(), 'ArrowDown');
      expect($('[role=option][aria-selected=true]')?.textContent).toBe('เพื่อนphʉ̂an');
      key(field(), 'ArrowUp');
      expect($('[role=option][aria-selected=true]')?.textContent).toBe('เป็นbpen');
      key(field(), 'Enter');
      expect(field().value).toBe('เป็น');
      expect($('[role=listbox]')).toBeNull();
      // With the list closed, Enter checks the exercise.
      key(field(), 'Enter');
      await vi.waitFor(() => expect(exercises()[0]!.dataset.exercise).toBe('checked'));
      expect(field().disabled).toBe(true);
    });

    it('shows Thai alone for Thai text, hides on Escape until the next edit, and picks with a press that does not scroll', async () => {
      await open(fillIn());
      focus(field());
      enterValue(field(), 'เพื่อ');
      expect(options()).toEqual(['เพื่อน']);
      key(field(), 'Escape');
      expect($('[role=listbox]')).toBeNull();
      enterValue(field(), 'bp');
      const option = $('[role=option]')!;
      act(() => void option.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, clientX: 10, clientY: 10 })));
      act(() => void option.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, clientX: 10, clientY: 30 })));
      expect(field().value).toBe('bp');
      act(() => void option.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, clientX: 10, clientY: 10 })));
      act(() => void option.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, clientX: 14, clientY: 16 })));
      expect(field().value).toBe('เป็น');
    });

    it('offers no convert button without a language model', async () => {
      await open(fillIn());
      expect($('[data-action=convert]')).toBeNull();
    });

    it('converts romanized text with a model, showing "..." while it runs, and never erases text with an empty answer', async () => {
      const model = createScriptedModel([{ text: '{"thaiScript": "เป็น"}' }, { text: '{"thaiScript": ""}' }]);
      await open(fillIn(), { model: model.client });
      const convert = () => $$<HTMLButtonElement>('[data-action=convert]')[0]!;
      expect(convert().disabled).toBe(true);
      enterValue(field(), 'bpen');
      expect(convert().disabled).toBe(false);
      expect(convert().title).toBe('Convert romanized text to Thai');
      click(convert());
      expect(convert().textContent).toBe('...');
      await vi.waitFor(() => expect(field().value).toBe('เป็น'));
      expect(convert().textContent).toBe('Convert');
      const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
      enterValue(field(), 'rao');
      click(convert());
      await vi.waitFor(() => expect(convert().textContent).toBe('Convert'));
      expect(field().value).toBe('rao');
      expect(warn).toHaveBeenCalledWith('Conversion failed', expect.anything());
    });
  });

  it('moves between a question\'s options with the arrows and locks the choices once checked', async () => {
    await open(worksheetLesson('3.1', [MULTIPLE_CHOICE]));
    const [first, second] = $$('[role=radiogroup]');
    const radios = [...first!.querySelectorAll<HTMLButtonElement>('[role=radio]')];
    expect(radios.map((radio) => radio.tabIndex)).toEqual([0, -1, -1]);
    focus(radios[0]!);
    key(radios[0]!, 'ArrowDown');
    expect(document.activeElement).toBe(radios[1]);
    key(radios[1]!, 'ArrowUp');
    key(radios[0]!, 'ArrowUp');
    expect(document.activeElement).toBe(radios[2]);
    click(radios[1]!);
    expect(radios.map((radio) => [radio.getAttribute('aria-checked'), radio.tabIndex])).toEqual([['false', -1], ['true', 0], ['false', -1]]);
    click(second!.querySelectorAll<HTMLButtonElement>('[role=radio]')[1]!);
    click(checkButton(exercises()[0]!));
    await vi.waitFor(() => expect(exercises()[0]!.dataset.exercise).toBe('checked'));
    expect(radios.map((radio) => radio.dataset.state)).toEqual(['missed', 'wrong', 'dimmed']);
    expect(radios.every((radio) => radio.disabled)).toBe(true);
    expect($$('[data-expected]').map((line) => line.textContent)).toEqual(['(Answer: เขาเป็นใคร)']);
    expect($('[data-score]')?.textContent).toContain('You scored 1 out of 2 (50%)');
  });

  it('links a prompt to an answer, unlinks it when the prompt is picked again, and grades the links', async () => {
    await open(worksheetLesson('3.1', [MATCHING]));
    const left = (pair: number) => $(`[data-side=left][data-pair="${pair}"]`)!;
    const right = (pair: number) => $(`[data-side=right][data-pair="${pair}"]`)!;
    const letterOf = (pair: number) => right(pair).textContent![0];
    click(left(0));
    expect(left(0).getAttribute('aria-pressed')).toBe('true');
    click(right(0));
    expect(left(0).textContent).toBe(`เรา${letterOf(0)}`);
    click(left(0));
    expect(left(0).dataset.state).toBe('selected');
    click(right(1));
    click(left(1));
    click(right(1));
    click(left(2));
    click(right(2));
    expect([0, 1, 2].map((pair) => left(pair).dataset.state)).toEqual(['linked', 'linked', 'linked']);
    click(checkButton(exercises()[0]!));
    await vi.waitFor(() => expect(exercises()[0]!.dataset.exercise).toBe('checked'));
    // The first prompt ended linked to the second pair's answer.
    expect([0, 1, 2].map((pair) => left(pair).dataset.state)).toEqual(['wrong', 'correct', 'correct']);
    expect($$('[data-expected]').map((line) => line.textContent)).toEqual(['(Answer: we)']);
  });

  it('builds a sentence from the bank and sends tokens back to the end of it, a repeated word as two tokens', async () => {
    await open(worksheetLesson('3.1', [JUMBLED]));
    const tokens = (sentence: number, area: string) => $$(`[data-sentence="${sentence}"] [data-area=${area}] [data-token]`);
    const words = (sentence: number, area: string) => tokens(sentence, area).map((token) => token.dataset.token);
    expect(words(1, 'bank')).toEqual(['ครับ', 'ดี', 'ดี']);
    expect($('[data-sentence="1"] [data-area=line]')?.textContent).toBe('Tap words to build the sentence');
    click(tokens(1, 'bank')[1]!);
    click(tokens(1, 'bank')[1]!);
    click(tokens(1, 'bank')[0]!);
    expect(words(1, 'line')).toEqual(['ดี', 'ดี', 'ครับ']);
    expect($('[data-sentence="1"] [data-area=bank]')?.textContent).toBe('Tap a word to remove it');
    click(tokens(1, 'line')[0]!);
    expect([words(1, 'line'), words(1, 'bank')]).toEqual([['ดี', 'ครับ'], ['ดี']]);
    click(tokens(1, 'bank')[0]!);
    click(tokens(1, 'line')[1]!);
    click(tokens(1, 'bank')[0]!);
    click(checkButton(exercises()[0]!));
    await vi.waitFor(() => expect(exercises()[0]!.dataset.exercise).toBe('checked'));
    expect($$('[data-area=line]').map((line) => line.dataset.state)).toEqual(['wrong', 'correct']);
  });

  it('offers the display modes on a unit-1 worksheet and shows the lesson\'s words romanized', async () => {
    await open(worksheetLesson('1.3', [FILL_IN, MULTIPLE_CHOICE]));
    const modes = $$('[data-display-mode]');
    expect(modes.map((mode) => [mode.textContent, mode.getAttribute('aria-checked')])).toEqual([
      ['Thai script', 'true'],
      ['Romanization', 'false'],
    ]);
    click(modes[1]!);
    expect(exercises()[0]!.querySelector('li')?.textContent).toContain('kháo___phʉ̂an ผม');
    expect(exercises()[1]!.querySelector('[role=radio]')?.textContent).toContain('kháo bpen ใคร');
  });

  it('annotates with the reference edition\'s worksheet phonetics when the lesson has none', async () => {
    const reference = { id: '1.3', title: 'Lesson 1.3', vocabulary: [], worksheet: [], worksheetPhonetics: { เขาเป็นใคร: { romanization: 'kháo bpen khrai', zhuyin: 'ㄎㄠˊ ㄅㄣ ㄎㄞ', hanzi: '考本開' } } };
    await open(worksheetLesson('1.3', [MULTIPLE_CHOICE]), { course: [reference] });
    click($('[data-display-mode=romanization]')!);
    await vi.waitFor(() => expect(exercises()[0]!.querySelector('[role=radio]')?.textContent).toContain('kháo bpen khrai'));
  });

  it('starts a beginning reader in romanization', async () => {
    await open(worksheetLesson('2.4', [MULTIPLE_CHOICE]), { profile: { readingLevel: 'beginner' } });
    expect($('[data-display-mode][aria-checked=true]')?.dataset.displayMode).toBe('romanization');
  });

  it('marks the review exercise from an earlier lesson in memory with its banner, and leaves it out of the score', async () => {
    const earlier = { id: '1.0', title: 'Hello', vocabulary: [], worksheet: [{ type: 'MULTIPLE_CHOICE', prompt: 'Pick one.', questions: [{ question: 'Which is "we"?', options: ['เรา', 'เขา', 'ยาม'], correctIndex: 0 }] }] };
    await open(worksheetLesson('1.3', [NOTE, MATCHING]), { course: [earlier] });
    const review = exercises().find((exercise) => exercise.textContent?.includes('Review Exercise (Not counted in score)'))!;
    expect(review.querySelector('h3')?.textContent).toBe('Pick one.');
    click(review.querySelector<HTMLButtonElement>('[role=radio]')!);
    click(checkButton(review));
    await vi.waitFor(() => expect(review.dataset.exercise).toBe('checked'));
    expect($('[data-score]')).toBeNull();
  });

  it('brings checked exercises back, locked, when the worksheet is opened again', async () => {
    const lesson = worksheetLesson('3.2', [NOTE, MATCHING, MULTIPLE_CHOICE]);
    await open(lesson);
    click(checkButton(exercises()[0]!));
    await vi.waitFor(() => expect(tally(exercises()[0]!)).toBe('0/3 (0%)'));
    view.remount();
    await view.renderAsync(<WorksheetSection lesson={lesson} />);
    await vi.waitFor(() => expect(exercises()[0]?.dataset.exercise).toBe('checked'));
    expect(exercises()[1]?.dataset.exercise).toBe('open');
    expect($('[data-score]')?.dataset.score).toBe('0');
  });
});
