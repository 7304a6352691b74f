// The content access layer in the real window: embedded course databases, the worker, its
// warm-up after the first screen, and the file pool in the web view's IndexedDB across a restart.
import { describe, expect, it } from 'vitest';
import { useApp } from './harness';

const LOCALES = ['en', 'ja-JP'];

const { app, restart } = useApp({ hooks: true });

interface PayloadCheck {
  locale: string;
  id: string;
  title: string;
  expectedTitle: string;
  vocabulary: string[];
  expectedVocabulary: string[];
}

/** Reads one payload per locale and what the built-in summary says it should hold. */
function readPayloads(): Promise<PayloadCheck[]> {
  return app().run<PayloadCheck[]>(
    `const [locales] = args;
     const hooks = window.__ORVANA_TEST__;
     const record = hooks.catalogSummary[hooks.catalogSummary.length - 1];
     const checks = [];
     for (const locale of locales) {
       const rows = await hooks.queryContent('curriculum', locale, 'SELECT payload FROM lessons WHERE id = ?', [record.id]);
       const payload = JSON.parse(rows[0].payload);
       checks.push({
         locale, id: payload.id, title: payload.title, expectedTitle: record.title[locale],
         vocabulary: payload.vocabulary.map((entry) => entry.thai), expectedVocabulary: record.contentSummary.vocabularyWords,
       });
     }
     return checks;`,
    LOCALES,
  );
}

const status = () => app().run<{ imports: number }>('return await window.__ORVANA_TEST__.contentWorkerStatus()');
const poolFiles = () =>
  app().run<{ name: string; bytes: number }[]>(
    'return (await window.__ORVANA_TEST__.contentPoolFiles()).sort((a, b) => a.name.localeCompare(b.name))',
  );
/** The course databases of these locales as shipped, and the dictionary's search database (built here, so sized by the build). */
const expectedPool = (locales: string[]) =>
  app().run<{ name: string; bytes?: number }[]>(
    `const [locales] = args;
     const manifest = window.__ORVANA_TEST__.contentManifest;
     const courses = locales.map((locale) => manifest.curriculum[locale]).map((asset) => ({ name: '/' + asset.name + '.db', bytes: asset.bytes }));
     return [...courses, { name: '/' + manifest.dictionarySearch.en.name + '.db' }].sort((a, b) => a.name.localeCompare(b.name));`,
    locales,
  );
const pooled = async () => (await poolFiles()).map(({ name, bytes }) => (name.startsWith('/ov-dictionary-search-') ? { name } : { name, bytes }));

describe('course databases in the real window', () => {
  it('are warmed after the first screen, then answer payload queries of two locales, importing each once', async () => {
    // The warm-up imports the content language's course (English here) and builds the dictionary's search database.
    await app().waitForScript("return performance.getEntriesByName('orvana:content-warm-up-done').length > 0", 60_000);
    expect(await pooled()).toEqual(await expectedPool(['en']));
    expect(await status()).toEqual({ imports: 2 });
    const checks = await readPayloads();
    expect(checks.map((check) => check.locale)).toEqual(LOCALES);
    for (const check of checks) {
      expect(check.title).toBe(check.expectedTitle);
      expect(check.vocabulary).toEqual(check.expectedVocabulary);
      expect(check.id).toMatch(/^\d\.\d+$/);
    }
    // Only Japanese was new.
    expect(await status()).toEqual({ imports: 3 });
    await readPayloads();
    expect(await status()).toEqual({ imports: 3 });
    expect(await pooled()).toEqual(await expectedPool(LOCALES));
  });

  it('keeps the pool across a restart and opens it without a new import', async () => {
    const before = await readPayloads();
    await restart();
    // The files are there from the previous run.
    expect(await pooled()).toEqual(await expectedPool(LOCALES));
    expect(await readPayloads()).toEqual(before);
    expect(await status()).toEqual({ imports: 0 });
  });
});
