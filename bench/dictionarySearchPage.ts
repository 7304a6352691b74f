// The page side of the dictionary search benchmark: the real app under WebDriver. It times the
// first use of the dictionary on a fresh profile (the worker builds the search database from the
// rows) and on a later start (from the pool), the search statements inside the content worker,
// and the whole search as the global search calls it. bench/run.mjs loads this module.
import { App, Display } from '../tests/e2e/harness';

export interface DictionaryPageFigures {
  /** The first dictionary statement on a fresh profile: worker start, rows, build, pool import. */
  firstUseMs: number[];
  /** The same after a restart, the built database in the pool. */
  pooledFirstUseMs: number[];
  /** Per query: its statements inside the worker, median of the rounds, summed. */
  workerMs: number[];
  /** Per query: `searchDictionary` from the page (statements, round trips, scoring), median of the rounds. */
  pageMs: number[];
}

export interface DictionaryPageOptions {
  /** Per query, the statements the native floor runs for it. */
  statements: { sql: string; values: string[] }[][];
  /** Per query, the raw queries the global search hands to `searchDictionary`. */
  searches: string[][];
  runs: number;
  rounds: number;
}

const FIRST_USE = `const start = performance.now();
  await window.__ORVANA_TEST__.queryContent('dictionarySearch', 'en', 'SELECT count(*) AS entries FROM entries');
  return performance.now() - start;`;

// The page clock ticks in whole milliseconds: each statement runs \`rounds\` times in a batch.
const IN_WORKER = `const [statements, rounds] = args;
  const hooks = window.__ORVANA_TEST__;
  const perQuery = [];
  for (const query of statements) {
    let total = 0;
    for (const { sql, values } of query) {
      const [microseconds] = await hooks.timeContentQuery('dictionarySearch', 'en', sql, values, { batches: 1, batchSize: rounds });
      total += microseconds / 1000;
    }
    perQuery.push(total);
  }
  return perQuery;`;

const FROM_PAGE = `const [searches, rounds] = args;
  const dictionary = window.__ORVANA_TEST__.dictionary;
  const perQuery = [];
  for (const queries of searches) {
    const times = [];
    for (let round = 0; round < rounds; round++) {
      const start = performance.now();
      await dictionary.searchDictionary(queries, 'en', 40);
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    perQuery.push(times[Math.floor(times.length / 2)]);
  }
  return perQuery;`;

// A WebDriver script may run for 30 seconds at most: the queries go over in slices.
const SLICE = 20;

async function inSlices<T>(app: App, script: string, items: readonly T[], rounds: number): Promise<number[]> {
  const figures: number[] = [];
  for (let at = 0; at < items.length; at += SLICE) figures.push(...(await app.run<number[]>(script, items.slice(at, at + SLICE), rounds)));
  return figures;
}

async function started(app: App): Promise<App> {
  await app.waitForScript('return !!window.__ORVANA_TEST__');
  return app;
}

export async function measureDictionaryPage({ statements, searches, runs, rounds }: DictionaryPageOptions): Promise<DictionaryPageFigures> {
  const figures: DictionaryPageFigures = { firstUseMs: [], pooledFirstUseMs: [], workerMs: [], pageMs: [] };
  const display = await Display.start();
  try {
    for (let run = 0; run < runs; run++) {
      let app = await started(await App.start(display));
      try {
        figures.firstUseMs.push(await app.run<number>(FIRST_USE));
        app = await started(await app.restart(display));
        figures.pooledFirstUseMs.push(await app.run<number>(FIRST_USE));
        if (run === runs - 1) {
          // One untimed pass compiles the code paths and settles the page's own start-up work.
          await inSlices(app, FROM_PAGE, searches, 1);
          figures.workerMs = await inSlices(app, IN_WORKER, statements, rounds);
          figures.pageMs = await inSlices(app, FROM_PAGE, searches, rounds);
        }
      } finally {
        await app.quit();
        app.removeHome();
      }
    }
  } finally {
    await display.close();
  }
  return figures;
}
