// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { MemoryRouter, useLocation } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { dayKey } from '../../cloud';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, type LearnerDocument } from '../../learner';
import { SETTINGS } from '../../base/settings/settingsStore';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import type { Lesson } from '../lesson';
import { worksheetLesson } from '../testing/worksheetItems';
import { worksheetServices } from '../testing/worksheetServices';
import type { LessonTab } from '../../base/routes/queryParams';
import { LessonView } from './LessonView';

const cloud = useLocalServices('lesson-view');
let services: ReturnType<typeof worksheetServices>['services'];
const view = useTestRoot(() => services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
let where = '';
function Where() {
  const location = useLocation();
  where = location.pathname + location.search;
  return null;
}

let learners = 0;
async function open(lesson: Lesson, section: LessonTab, profile: Partial<LearnerDocument> = {}, isReview = false) {
  const uid = `learner-${++learners}`;
  const learner: LearnerDocument = { uid, readingLevel: 'advanced', lastActivityDate: dayKey(new Date()), ...profile };
  await createLearnerDocument(cloud().store, uid, learner);
  services = worksheetServices(async () => cloud().store, learner).services;
  const onBack = vi.fn();
  await view.renderAsync(
    <MemoryRouter initialEntries={['/lessons/x']}>
      <LessonView lesson={lesson} initialSection={section} focusWord={null} onBack={onBack} isReview={isReview} />
      <Where />
    </MemoryRouter>,
  );
  return onBack;
}

const press = (key: string, target: Element = document.body, options: KeyboardEventInit = {}) =>
  act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...options })));
const activeTab = () => $('[aria-current=page]')?.dataset.tab;
const testState = () => $('[data-section=test]')?.dataset.state;
const buttonText = () => $('[data-section=test] [data-action]')?.textContent;

describe('the test section', () => {
  // stored score, retake used, review lesson → state, button, display selector shown
  const cases: Array<[string, Partial<LearnerDocument>, boolean, string, string | undefined, boolean]> = [
    ['no score', {}, false, 'start', 'Start Test', true],
    ['a score of 80', { testScores: { '1.3': 80 } }, false, 'retake', 'Retake Test', true],
    ['a score of 81', { testScores: { '1.3': 81 } }, false, 'done', 'Back Home', false],
    ['the retake used', { testScores: { '1.3': 64 }, testRetakes: { '1.3': true } }, false, 'done', 'Back Home', false],
    ['the review lesson', { testScores: { '1.3': 64 } }, true, 'review', undefined, false],
  ];
  it.each(cases)('with %s', async (_, profile, isReview, state, button, selector) => {
    await open(worksheetLesson('1.3'), 'test', profile, isReview);
    expect(testState()).toBe(state);
    expect(buttonText()).toBe(button);
    expect($('[data-section=test] [role=radiogroup]') !== null).toBe(selector);
    if (state === 'retake') expect($('[data-section=test]')!.textContent).toContain('Maximum score: 80 points');
    if (profile.testRetakes) expect($('[data-section=test]')!.textContent).toContain('You have used your retake for this test.');
  });

  it('starts the test in the display mode chosen, and a spent retake goes home', async () => {
    await open(worksheetLesson('1.3'), 'test');
    click($('[data-display-mode=romanization]')!);
    click($('[data-action=start-test]')!);
    expect(where).toBe('/lessons/1.3/test?display=romanization&romanized=1');
    const onBack = await open(worksheetLesson('1.3'), 'test', { testScores: { '1.3': 95 } });
    click($('[data-action=home]')!);
    expect(onBack).toHaveBeenCalled();
  });
});

describe('moving between sections', () => {
  it('follows the digit of each label, but not keys typed into a field or with a modifier', async () => {
    await open(worksheetLesson('1.3'), 'worksheet');
    expect(activeTab()).toBe('worksheet');
    press('4');
    expect(activeTab()).toBe('test');
    press('2', document.body, { ctrlKey: true });
    expect(activeTab()).toBe('test');
    press('2');
    expect(activeTab()).toBe('worksheet');
    await vi.waitFor(() => expect($('input[role=combobox]')).not.toBeNull());
    press('4', $('input[role=combobox]')!);
    expect(activeTab()).toBe('worksheet');
    // A number no section has does nothing.
    press('9');
    expect(activeTab()).toBe('worksheet');
  });

  it('remembers a hidden sidebar on this device', async () => {
    await open(worksheetLesson('1.3'), 'test');
    click($('[data-action=hide-sidebar]')!);
    expect(services.get(SETTINGS).getRaw(SETTINGS_KEYS.LESSON_SIDEBAR_COLLAPSED)).toBe('true');
    expect($('[data-action=show-sidebar]')).not.toBeNull();
    // Opened again on this device: still hidden.
    view.remount();
    await view.renderAsync(
      <MemoryRouter>
        <LessonView lesson={worksheetLesson('1.3')} initialSection="test" focusWord={null} onBack={() => undefined} />
      </MemoryRouter>,
    );
    expect($('[data-sidebar]')?.dataset.sidebar).toBe('hidden');
    click($('[data-action=show-sidebar]')!);
    expect(services.get(SETTINGS).getRaw(SETTINGS_KEYS.LESSON_SIDEBAR_COLLAPSED)).toBe('false');
  });
});
