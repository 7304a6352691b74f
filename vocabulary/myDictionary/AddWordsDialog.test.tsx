// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import type { Services } from '../../base/services/registry';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import { SESSION } from '../../learner';
import { click, enterValue, useTestRoot } from '../../utils/testing/testRoot';
import { testServices } from '../../utils/testing/testServices';
import { PERSONAL_VOCABULARY, type PersonalVocabulary } from '../personal';
import { startPersonalVocabulary, type PersonalSetup } from '../personal/testing/personalSetup';
import { AddWordsDialog } from './AddWordsDialog';

const openCloud = useFreshLocalServices('add-words-dialog');
let services: Services;
let setup: PersonalSetup;
let personal: PersonalVocabulary;
afterEach(() => personal?.stopLearner());

async function withModel(replies: ScriptedReply[]) {
  const model = createScriptedModel(replies);
  setup = await startPersonalVocabulary(await openCloud(), model.client, { uid: 'ploy' });
  personal = setup.vocabulary;
  const registry = testServices();
  registry.provide(PERSONAL_VOCABULARY, personal);
  registry.provide(SESSION, setup.session);
  services = registry;
  return model;
}

const view = useTestRoot(() => services);
const dialog = () => view.container().querySelector('[role="dialog"]')!;
const label = (node: Element) => [...node.childNodes].filter((child) => !(child as Element).classList?.contains('material-symbols-sharp')).map((child) => child.textContent).join('').trim();
const button = (text: string) => [...dialog().querySelectorAll('button')].find((node) => label(node) === text)!;

async function until(check: () => boolean) {
  for (let i = 0; i < 300 && !check(); i++) await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
  expect(check()).toBe(true);
}

const WORDS = [
  { thai: 'ก๋วยเตี๋ยว', phonetic: 'gǔai-tǐao', translation: 'noodle soup' },
  { thai: 'น้ำใส', phonetic: 'náam sǎi', translation: 'clear broth' },
];

describe('the add-word dialog with a model', () => {
  it('reads notes into words, lets the learner change them, and saves them', async () => {
    const model = await withModel([{ text: JSON.stringify(WORDS) }]);
    const onClose = vi.fn();
    view.render(<AddWordsDialog onClose={onClose} />);
    expect(button('Continue').disabled).toBe(true);
    enterValue(dialog().querySelector('textarea')!, 'kuay teow nam sai from the stall');
    click(button('Continue'));
    await until(() => dialog().querySelector('[data-view="review"]') !== null);
    expect(JSON.stringify(model.requests[0]!.contents)).toContain('kuay teow nam sai from the stall');

    const translations = [...dialog().querySelectorAll<HTMLInputElement>('input[name="translation"]')];
    expect(translations.map((input) => input.value)).toEqual(['noodle soup', 'clear broth']);
    enterValue(translations[1]!, 'clear soup');
    click(dialog().querySelector('[aria-label="Remove ก๋วยเตี๋ยว"]')!);
    click(button('Save'));
    await until(() => onClose.mock.calls.length === 1);
    await until(() => personal.getState().words.length === 1);
    expect(personal.getState().words[0]).toMatchObject({ thai: 'น้ำใส', phonetic: 'náam sǎi', translation: 'clear soup' });
    await until(() => setup.toasts.getState()?.amount === 2);
  });

  it('keeps the notes when reading them fails', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await withModel([{ error: Object.assign(new Error('Request rejected'), { status: 400 }) }]);
    view.render(<AddWordsDialog onClose={() => undefined} />);
    enterValue(dialog().querySelector('textarea')!, 'som tam');
    click(button('Continue'));
    await until(() => dialog().textContent!.includes('Processing failed. Please try again.'));
    expect(dialog().querySelector('textarea')!.value).toBe('som tam');
  });

  it('reads a photo into words that start unselected', async () => {
    await withModel([{ text: JSON.stringify({ found: true, words: WORDS }) }]);
    view.render(<AddWordsDialog onClose={() => undefined} />);
    // The arrow key moves from the Type tab to the photo tab.
    act(() => void dialog().querySelector('[role="tab"]')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true })));
    expect(document.activeElement).toBe(dialog().querySelector('[data-tab="photo"]'));
    const input = dialog().parentElement!.querySelector<HTMLInputElement>('input[type="file"]')!;
    Object.defineProperty(input, 'files', { value: [new File([new Uint8Array([137, 80, 78, 71])], 'menu.png', { type: 'image/png' })] });
    act(() => void input.dispatchEvent(new Event('change', { bubbles: true })));
    expect(dialog().textContent).toContain('Analyzing image...');
    await until(() => dialog().textContent!.includes('Select words to add'));
    expect(button('Add Selected (0)').disabled).toBe(true);
    click([...dialog().querySelectorAll('button[aria-pressed]')][1]!);
    click(button('Add Selected (1)'));
    expect([...dialog().querySelectorAll<HTMLInputElement>('input[name="thai"]')].map((field) => field.value)).toEqual(['น้ำใส']);
  });

  it('explains the lessons and changes how many words make one', async () => {
    await withModel([]);
    await personal.saveWords(WORDS);
    await until(() => setup.toasts.getState()?.amount === 4);
    view.render(<AddWordsDialog onClose={() => undefined} />);
    click(button('How does Cloud Dictionary work?'));
    await until(() => dialog().textContent!.includes('2 / 15'));
    const select = dialog().querySelector('select')!;
    act(() => {
      select.value = '5';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await until(() => dialog().textContent!.includes('2 / 5'));
    expect(setup.session.getState().userProfile?.customLessonThreshold).toBe(5);
  });
});
