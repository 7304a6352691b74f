// @vitest-environment happy-dom
// The search box in both presentations, over the real course and dictionary.
import { act } from 'react';
import { MemoryRouter, useLocation } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, onTestFinished, vi } from 'vitest';
import { click, enterValue, useTestRoot } from '../../utils/testing/testRoot';
import { GlobalSearchBox } from './GlobalSearchBox';
import { searchServices } from './testing/searchServices';

let setup: ReturnType<typeof searchServices>;
beforeAll(async () => {
  setup = searchServices();
  // The first statement builds the search database; the course loads once.
  await Promise.all([setup.built.dictionary.searchDictionary(['rice'], 'en'), setup.catalog.loadCatalogOnDemand()]);
}, 60_000);

const view = useTestRoot(() => setup.services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
const $$ = (selector: string) => [...view.container().querySelectorAll<HTMLElement>(selector)];
const field = () => $<HTMLInputElement>('input[role=combobox]')!;
const hitKeys = () => $$('[role=option]').map((option) => option.dataset.hit);
const selectedKey = () => $('[role=option][aria-selected=true]')?.dataset.hit;
const press = (key: string, init: KeyboardEventInit = {}, target: EventTarget = field()) =>
  act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init })));

let path = '';
function Where() {
  const location = useLocation();
  path = location.pathname + location.search;
  return null;
}

function render() {
  view.render(
    <MemoryRouter>
      <GlobalSearchBox />
      <Where />
    </MemoryRouter>,
  );
}

/** Types into the field and waits for the dictionary's answer. */
async function type(text: string) {
  act(() => field().focus());
  enterValue(field(), text);
  await vi.waitFor(() => expect($('[role=listbox]')?.getAttribute('aria-busy')).toBe('false'), { timeout: 10_000 });
}

afterEach(() => act(() => setup.search.clear()));

describe('GlobalSearchBox on a wide window', () => {
  it('lists the top hit and the groups, and walks them with the arrow keys', async () => {
    render();
    await type('rice');
    expect(hitKeys()[0]).toBe('word:ข้าว');
    expect($$('[role=group] h3').map((heading) => heading.textContent)).toEqual(['Top result', 'Vocabulary', 'Lessons']);
    expect($$('[role=group]')[1]!.querySelectorAll('[role=option]')).toHaveLength(5);
    expect(selectedKey()).toBe('word:ข้าว');
    press('ArrowDown');
    press('ArrowDown');
    expect(selectedKey()).toBe(hitKeys()[2]);
    expect(field().getAttribute('aria-activedescendant')).toBe($('[role=option][aria-selected=true]')!.id);
    press('ArrowUp');
    press('ArrowUp');
    press('ArrowUp');
    expect(selectedKey()).toBe('word:ข้าว');
  });

  it('shows all of a group on request', async () => {
    render();
    await type('rice');
    const showAll = $$('button').find((button) => button.textContent?.startsWith('Show all'))!;
    const total = Number(showAll.textContent!.replace(/\D/g, ''));
    click(showAll);
    expect($$('[role=group]')[1]!.querySelectorAll('[role=option]')).toHaveLength(total);
  });

  it('opens the top hit with Enter, shows its entry, and goes to its lesson', async () => {
    render();
    await type('rice');
    press('Enter');
    const dialog = () => document.querySelector('[role=dialog]');
    await vi.waitFor(() => expect(dialog()?.querySelectorAll('[data-entry] li').length).toBeGreaterThan(0), { timeout: 10_000 });
    expect(dialog()!.querySelector('[data-dictionary-entry]')!.textContent).toContain('khâao');
    const open = dialog()!.querySelector<HTMLButtonElement>('[data-action=open-lesson]')!;
    expect(open.textContent).toMatch(/^Open lesson \d+\.\d+$/);
    click(open);
    expect(path).toBe(`/lessons/${open.textContent!.split(' ').at(-1)}?tab=vocabulary&word=${encodeURIComponent('ข้าว')}`);
    expect(dialog()).toBeNull();
    expect(field().value).toBe('');
  });

  it('shows a saved word as the learner saved it, and goes to My Dictionary from its preview', async () => {
    setup.savedWords.setState({ words: [{ id: 'w1', thai: 'ข้าวผัด', phonetic: 'khao pat', translation: 'fried rice from the stall', languageCode: 'en', createdAt: 0 }] });
    onTestFinished(() => setup.savedWords.setState({ words: [] }));
    render();
    await type('fried rice from the stall');
    const row = $('[role=option]')!;
    expect(row.dataset.hit).toBe('word:ข้าวผัด');
    expect(row.textContent).toContain('My Vocabulary');
    click(row);
    const dialog = document.querySelector('[role=dialog]')!;
    expect(dialog.textContent).toContain('khao pat');
    click(dialog.querySelector('[data-action=open-my-vocabulary]')!);
    expect(path).toBe('/vocabulary');
    expect(document.querySelector('[role=dialog]')).toBeNull();
  });

  it('closes the preview with Escape and keeps the results', async () => {
    render();
    await type('market');
    click($('[role=option]')!);
    expect(document.querySelector('[role=dialog]')).not.toBeNull();
    press('Escape', {}, window);
    expect(document.querySelector('[role=dialog]')).toBeNull();
    expect(hitKeys().length).toBeGreaterThan(0);
    press('Escape');
    expect($('[role=listbox]')).toBeNull();
  });

  it('opens a setting at once and empties the search', async () => {
    render();
    await type('customize theme');
    expect(hitKeys()[0]).toBe('setting:theme-customizer');
    press('Enter');
    expect(setup.settings['theme-customizer']).toHaveBeenCalledOnce();
    expect(field().value).toBe('');
    expect(document.querySelector('[role=dialog]')).toBeNull();
  });

  it('says so when nothing matches, and shows nothing for punctuation', async () => {
    render();
    await type('zzqqxx');
    expect($('[role=status]')!.textContent).toBe('No results found');
    enterValue(field(), ' ... ');
    expect($('[role=listbox]')).toBeNull();
  });

  it('takes the focus on Ctrl+K', () => {
    render();
    expect(document.activeElement).not.toBe(field());
    press('k', { ctrlKey: true }, window);
    expect(document.activeElement).toBe(field());
  });
});

describe('GlobalSearchBox on a narrow window', () => {
  /** The test window's width, through happy-dom's own control of it. */
  const setWidth = (width: number) =>
    act(() => (window as unknown as { happyDOM: { setViewport(viewport: { width: number }): void } }).happyDOM.setViewport({ width }));
  afterEach(() => setWidth(1024));

  it('opens a full-window overlay whose field takes the focus, and closing forgets the query', async () => {
    setWidth(500);
    render();
    expect($('input')).toBeNull();
    click($('button[aria-label=Search]')!);
    expect($('[data-search=overlay]')!.textContent).toContain('Search vocabulary, lessons, settings...');
    await vi.waitFor(() => expect(document.activeElement).toBe(field()));
    await type('rice');
    expect(hitKeys()[0]).toBe('word:ข้าว');
    click($('button[aria-label="Close search"]')!);
    expect($('[data-search=overlay]')).toBeNull();
    expect(setup.search.getState().raw).toBe('');
  });
});
