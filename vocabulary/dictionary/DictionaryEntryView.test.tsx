// @vitest-environment happy-dom
// The entry view over the real dictionary.
import { act } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { LANGUAGE } from '../../base/i18n/strings';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { testServices } from '../../utils/testing/testServices';
import { DICTIONARY } from './dictionaryService';
import { DictionaryEntryView } from './DictionaryEntryView';
import { PART_OF_SPEECH_KEYS } from './partsOfSpeech';
import { builtDictionary, type BuiltDictionary } from './testing/builtDictionary';
import english from '../../base/strings/en.json';

let built: BuiltDictionary;
let services = testServices();
beforeAll(async () => {
  built = builtDictionary();
  services.provide(DICTIONARY, built.dictionary);
  await built.dictionary.searchDictionary(['ข้าว'], 'en');
}, 60_000);

const view = useTestRoot(() => services);
const $ = (selector: string) => view.container().querySelector<HTMLElement>(selector);
const $$ = (selector: string) => [...view.container().querySelectorAll<HTMLElement>(selector)];
const loaded = () => vi.waitFor(() => expect($('[role=status]')).toBeNull(), { timeout: 10_000 });

afterEach(() => act(() => services.get(LANGUAGE).setSelectedLanguage('en')));

describe('DictionaryEntryView', () => {
  it('shows the headword, its romanization and each entry with numbered senses', async () => {
    view.render(<DictionaryEntryView thai="ที่" locale="en" />);
    expect($('[role=status]')!.textContent).toBe('Searching...');
    await loaded();
    expect($('header')!.textContent).toBe('ที่thîi');
    expect($$('[data-entry] h3').map((heading) => heading.textContent)).toEqual(['Preposition', 'Noun', 'Conjunction', 'Classifier', 'Prefix']);
    const firstSense = $('[data-entry] li')!;
    expect(firstSense.querySelector('strong')!.textContent).toBe('at; in');
    expect(firstSense.textContent).toContain('Marks place.');
    expect(view.container().textContent).not.toContain('Meanings are shown in English');
  });

  it('names related words and keeps a truthful footer without outside links', async () => {
    view.render(<DictionaryEntryView thai="ข้าว" locale="en" />);
    await loaded();
    expect(view.container().textContent).toContain('Classifiers จาน, ถ้วย, เม็ด');
    expect($('footer')!.textContent).toBe('Orvana Dictionary, written for Orvana · CC BY-SA 4.0');
    expect($('footer a')).toBeNull();
  });

  it('says once that the English edition is shown to a French learner', async () => {
    act(() => services.get(LANGUAGE).setSelectedLanguage('fr'));
    await vi.waitFor(() => expect(services.get(LANGUAGE).getState().loadedCode).toBe('fr'));
    view.render(<DictionaryEntryView thai="ข้าว" locale="fr" />);
    await loaded();
    expect(view.container().textContent!.match(/Les sens sont donnés en anglais/g)).toHaveLength(1);
    expect($('footer')!.textContent).toContain('Dictionnaire Orvana, écrit pour Orvana');
  });

  it('offers to try again when the headword cannot be read, and reads it then', async () => {
    const shared = services;
    const failing = builtDictionary();
    failing.content.failNextLoads(1);
    services = testServices();
    services.provide(DICTIONARY, failing.dictionary);
    try {
      view.render(<DictionaryEntryView thai="ข้าว" locale="en" />);
      await vi.waitFor(() => expect($('[role=alert]')).not.toBeNull());
      expect($('[role=alert]')!.textContent).toBe('Dictionary unavailable. Check your connection and try again.Try Again');
      // The next read builds the search database from the rows.
      click($('[role=alert] button')!);
      await vi.waitFor(() => expect($$('[data-entry]')).toHaveLength(1), { timeout: 30_000 });
      expect($('[role=alert]')).toBeNull();
    } finally {
      services = shared;
    }
  }, 60_000);

  it('answers a headword the dictionary lacks as unavailable', async () => {
    view.render(<DictionaryEntryView thai="ไม่มีคำนี้" locale="en" />);
    await vi.waitFor(() => expect($('[role=alert]')).not.toBeNull());
  });

  it('names every part of speech from the interface strings', () => {
    for (const key of Object.values(PART_OF_SPEECH_KEYS)) expect(english.core, key).toHaveProperty(key);
  });
});
