// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { MemoryRouter } from 'react-router';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { createModelClient, NO_MODEL_TRANSPORT } from '../../assistant';
import type { Services } from '../../base/services/registry';
import type { CloudServices } from '../../cloud';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import { CATALOG, createCatalogService } from '../../course/catalogService';
import { createLessonReader } from '../../course/lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from '../../course/testing/fixtureCourse';
import { SESSION } from '../../learner';
import { click, enterValue, useTestRoot } from '../../utils/testing/testRoot';
import { testServices } from '../../utils/testing/testServices';
import { PERSONAL_VOCABULARY, type PersonalVocabulary } from '../personal';
import { startPersonalVocabulary } from '../personal/testing/personalSetup';
import { createReviewScheduler, REVIEW_SCHEDULE, type ReviewScheduler } from '../review';
import MyDictionaryScreen from './MyDictionaryScreen';

const UID = 'lek';
const entry = (lessonId: string, streak: number) => ({ lessonId, streak, dueAt: 1_900_000_000 });

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

const openCloud = useFreshLocalServices('my-dictionary-screen');
let cloud: CloudServices;
let services: Services;
let personal: PersonalVocabulary;
let reviews: ReviewScheduler;

async function signIn(reviewSchedule: Record<string, unknown>, saved: Array<[string, string, string]>) {
  cloud = await openCloud();
  const setup = await startPersonalVocabulary(cloud, createModelClient(() => NO_MODEL_TRANSPORT), { uid: UID, reviewSchedule });
  personal = setup.vocabulary;
  if (saved.length > 0) await personal.saveWords(saved.map(([thai, phonetic, translation]) => ({ thai, phonetic, translation })));
  await expect.poll(() => personal.getState().words.length).toBe(saved.length);
  // The points for them are in before the screen opens.
  if (saved.length > 0) await expect.poll(() => setup.toasts.getState()?.amount).toBe(2 * saved.length);
  reviews = createReviewScheduler(async () => cloud.store);
  reviews.startLearner(UID);
  await expect.poll(() => reviews.getState().loaded).toBe(true);
  const registry = testServices();
  registry.provide(CATALOG, createCatalogService({ reader: createLessonReader(fixtureClient(course).query), summary: course.summary, languageCode: 'en' }));
  registry.provide(REVIEW_SCHEDULE, reviews);
  registry.provide(PERSONAL_VOCABULARY, personal);
  registry.provide(SESSION, setup.session);
  services = registry;
}

afterEach(() => {
  personal?.stopLearner();
  reviews?.stopLearner();
});

const view = useTestRoot(() => services);
const screen = () => view.container().querySelector('[data-screen="my-dictionary"]')!;
const thaiOfRows = () => [...screen().querySelectorAll('li[data-word] [lang="th"]')].map((node) => node.textContent);
/** A button's own words, without its icon's name. */
const label = (node: Element) => [...node.childNodes].filter((child) => !(child as Element).classList?.contains('material-symbols-sharp')).map((child) => child.textContent).join('').trim();
const button = (text: string) => [...screen().querySelectorAll('button')].find((node) => label(node) === text || node.getAttribute('aria-label') === text)!;

/** Lets the live stores and the screen settle inside act until the check holds. */
async function until(check: () => boolean) {
  for (let i = 0; i < 300 && !check(); i++) await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
  expect(check()).toBe(true);
}

async function open() {
  await view.renderAsync(
    <MemoryRouter>
      <MyDictionaryScreen params={{}} query={new URLSearchParams()} />
    </MemoryRouter>,
  );
  await until(() => !screen().textContent!.includes('Loading...'));
}

describe('My Dictionary', () => {
  beforeEach(async () => {
    await signIn({ สวัสดี: entry('1.0', 4), ขอบคุณ: entry('1.0', 1), ราคา: entry('2.7', 2), แพง: entry('2.7', 0) }, [
      ['ข้าวผัด', 'khâao-phàt', 'fried rice'],
      ['ราคา', 'raa-khaa', 'the price'],
    ]);
    await open();
  });

  it('lists course words at their review stage and saved words, best known first', () => {
    expect(screen().querySelector('h1')!.textContent).toBe('My Dictionary');
    expect(screen().textContent).toContain('4 words encountered');
    expect(thaiOfRows()).toEqual(['สวัสดี', 'ราคา', 'ขอบคุณ', 'ข้าวผัด']);
    const price = screen().querySelector('li[data-word="ราคา"]')!;
    expect(price.textContent).toContain('the price');
    expect(price.textContent).toContain('Lesson 2.7 · Cloud Dictionary');
    expect(price.querySelector('[aria-label="Review streak 2"]')!.textContent).toBe('★★');
    expect([...screen().querySelectorAll('button[data-mastery]')].map(label)).toEqual(['1Mastered', '2Familiar', '1Learning']);
  });

  it('filters by a mastery tile, searches, sorts, and tells an empty search apart', () => {
    click(screen().querySelector('button[data-mastery="familiar"]')!);
    expect(thaiOfRows()).toEqual(['ราคา', 'ขอบคุณ']);
    expect(screen().textContent).toContain('Filtering: Familiar');
    click(screen().querySelector('button[data-mastery="familiar"]')!);
    expect(thaiOfRows()).toHaveLength(4);

    enterValue(screen().querySelector('input[type="search"]')!, 'THANK');
    expect(thaiOfRows()).toEqual(['ขอบคุณ']);
    enterValue(screen().querySelector('input[type="search"]')!, 'zebra');
    expect(screen().textContent).toContain('No words match your search');
    enterValue(screen().querySelector('input[type="search"]')!, '');

    click(button('A-Z'));
    expect(thaiOfRows()).toEqual(['ขอบคุณ', 'ข้าวผัด', 'ราคา', 'สวัสดี']);
  });

  it('focuses the search with "/" and exports the rows shown as a spreadsheet', () => {
    act(() => void window.dispatchEvent(new KeyboardEvent('keydown', { key: '/' })));
    expect(document.activeElement).toBe(screen().querySelector('input[type="search"]'));

    const downloads: string[] = [];
    const onClick = (event: Event) => event.target instanceof HTMLAnchorElement && downloads.push(event.target.download);
    document.addEventListener('click', onClick, { capture: true });
    click(button('Export'));
    click(screen().querySelector('[data-export="csv"]')!);
    document.removeEventListener('click', onClick, { capture: true });
    expect(downloads).toEqual(['my-vocabulary.csv']);
    expect(screen().querySelector('[role="menu"]')).toBeNull();
  });

  it('prints the rows shown on a page of their own, and takes it away after printing', () => {
    const printed: string[][] = [];
    // The host's print dialog stands outside the page.
    vi.stubGlobal('print', () => {
      const sheet = document.querySelector('[data-print-sheet]')!;
      printed.push([sheet.querySelector('h1')!.textContent!, sheet.querySelector('p')!.textContent!, ...[...sheet.querySelectorAll('tbody tr')].map((row) => row.textContent!)]);
    });
    click(screen().querySelector('button[data-mastery="mastered"]')!);
    click(button('Export'));
    click(screen().querySelector('[data-export="pdf"]')!);
    expect(printed).toHaveLength(1);
    expect(printed[0]!.slice(0, 1)).toEqual(['My Dictionary']);
    expect(printed[0]![1]).toMatch(/^1 word · Generated on \w+ \d+, \d{4}$/);
    expect(printed[0]!.slice(2)).toEqual(['สวัสดีsà-wàt-diihello/goodbyeMastered']);
    act(() => void window.dispatchEvent(new Event('afterprint')));
    expect(document.querySelector('[data-print-sheet]')).toBeNull();
    vi.unstubAllGlobals();
  });

  it('deletes a saved word after asking, keeping course words', async () => {
    expect(button('Edit สวัสดี')).toBeUndefined();
    click(button('Delete ข้าวผัด'));
    const dialog = view.container().querySelector('[role="dialog"]')!;
    expect(dialog.textContent).toContain('Delete ข้าวผัด from your Cloud Dictionary?');
    click([...dialog.querySelectorAll('button')].find((node) => node.textContent === 'Delete')!);
    await until(() => thaiOfRows().length === 3);
    expect(thaiOfRows()).toEqual(['สวัสดี', 'ราคา', 'ขอบคุณ']);
    expect(view.container().querySelector('[role="dialog"]')).toBeNull();
  });
});

describe('My Dictionary with nothing met yet', () => {
  it('says how to fill it', async () => {
    await signIn({}, []);
    await open();
    expect(screen().textContent).toContain('No vocabulary yet');
    expect(screen().textContent).toContain('0 words encountered');
    expect(button('Export').disabled).toBe(true);
  });
});
