// The content access layer in the real window: embedded course databases, the worker, and the
// file pool in the web view's IndexedDB across a restart.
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
const expectedPool = () =>
  app().run<{ name: string; bytes: number }[]>(
    `const [locales] = args;
     const assets = locales.map((locale) => window.__ORVANA_TEST__.contentManifest.curriculum[locale]);
     return assets.map((asset) => ({ name: '/' + asset.name + '.db', bytes: asset.bytes })).sort((a, b) => a.name.localeCompare(b.name));`,
    LOCALES,
  );

describe('course databases in the real window', () => {
  it('answers a payload query from the embedded database of two locales, importing each once', async () => {
    expect(await poolFiles()).toEqual([]);
    const checks = await readPayloads();
    expect(checks.map((check) => check.locale)).toEqual(LOCALES);
    for (const check of checks) {
      expect(check.title).toBe(check.expectedTitle);
      expect(check.vocabulary).toEqual(check.expectedVocabulary);
      expect(check.id).toMatch(/^\d\.\d+$/);
    }
    expect(await status()).toEqual({ imports: LOCALES.length });
    await readPayloads();
    expect(await status()).toEqual({ imports: LOCALES.length });
    expect(await poolFiles()).toEqual(await expectedPool());
  });

  it('keeps the pool across a restart and opens it without a new import', async () => {
    const before = await readPayloads();
    await restart();
    // Nothing has queried yet: the files are there from the previous run.
    expect(await poolFiles()).toEqual(await expectedPool());
    expect(await readPayloads()).toEqual(before);
    expect(await status()).toEqual({ imports: 0 });
  });
});
