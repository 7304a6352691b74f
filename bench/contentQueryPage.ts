// The page side of the content benchmarks: the real app under WebDriver, timing course database
// opens and lesson payload queries through the content worker. bench/run.mjs loads this module.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { App, Display } from '../tests/e2e/harness';

export interface ContentPageFigures {
  /** Per run, on a fresh profile: the page's first query (worker and SQLite start, then the open). */
  startMs: number[];
  /** Per run, on a fresh profile: the first query of a second locale (embedded read, SHA-256, pool import, validation). */
  openMs: number[];
  /** The same two after a restart, with the databases in the pool. */
  pooledStartMs: number[];
  pooledOpenMs: number[];
  /** Per batch: microseconds per query inside the worker (prepare or reuse, bind, step, read, reset). */
  workerQueryUs: number[];
  /** Per batch: microseconds per query with the worker kept busy (requests posted together). */
  pipelinedUs: number[];
  /** Per batch: microseconds per query awaited one after another from the page. */
  roundTripUs: number[];
  /** The pool's files after the run, and the web view's IndexedDB on disk. */
  poolFiles: { name: string; bytes: number }[];
  indexedDbDiskBytes: number;
}

export interface ContentPageOptions {
  /** The locale whose database is queried, and a second one for the open of a further database. */
  locale: string;
  secondLocale: string;
  lessonId: string;
  runs: number;
  batches: number;
  batchSize: number;
}

const FIRST_QUERY = `const [locale, id] = args;
  const start = performance.now();
  await window.__ORVANA_TEST__.queryContent('curriculum', locale, 'SELECT payload FROM lessons WHERE id = ?', [id]);
  return performance.now() - start;`;

// One whole untimed round first: it compiles the code, as the native program's first query does, and
// lets the page's own start-up work finish, which on two cores competes with the worker.
const IN_WORKER = `const [locale, id, batches, batchSize] = args;
  const time = () => window.__ORVANA_TEST__.timeContentQuery('curriculum', locale, 'SELECT payload FROM lessons WHERE id = ?', [id], { batches, batchSize });
  await time();
  return await time();`;

// The page clock is coarse (1 ms), so each figure is the mean over a batch of queries.
const BATCH = `const [locale, id, size, together] = args;
  const query = () => window.__ORVANA_TEST__.queryContent('curriculum', locale, 'SELECT payload FROM lessons WHERE id = ?', [id]);
  const start = performance.now();
  if (together) await Promise.all(Array.from({ length: size }, query));
  else for (let i = 0; i < size; i++) await query();
  return ((performance.now() - start) * 1000) / size;`;

function diskBytes(dir: string, inside = false): number {
  let total = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    const counted = inside || entry.name.toLowerCase() === 'indexeddb';
    if (entry.isDirectory()) total += diskBytes(path, counted);
    else if (counted && entry.isFile()) total += statSync(path).size;
  }
  return total;
}

async function started(app: App): Promise<App> {
  await app.waitForScript('return !!window.__ORVANA_TEST__');
  return app;
}

export async function measureContentPage(options: ContentPageOptions): Promise<ContentPageFigures> {
  const { locale, secondLocale, lessonId, runs, batches, batchSize } = options;
  const figures: ContentPageFigures = {
    startMs: [],
    openMs: [],
    pooledStartMs: [],
    pooledOpenMs: [],
    workerQueryUs: [],
    pipelinedUs: [],
    roundTripUs: [],
    poolFiles: [],
    indexedDbDiskBytes: 0,
  };
  const display = await Display.start();
  try {
    for (let run = 0; run < runs; run++) {
      let app = await started(await App.start(display));
      try {
        figures.startMs.push(await app.run<number>(FIRST_QUERY, locale, lessonId));
        figures.openMs.push(await app.run<number>(FIRST_QUERY, secondLocale, lessonId));
        app = await started(await app.restart(display));
        figures.pooledStartMs.push(await app.run<number>(FIRST_QUERY, locale, lessonId));
        figures.pooledOpenMs.push(await app.run<number>(FIRST_QUERY, secondLocale, lessonId));
        if (run === runs - 1) {
          figures.workerQueryUs = await app.run<number[]>(IN_WORKER, locale, lessonId, batches, batchSize);
          for (let batch = 0; batch < batches; batch++) {
            figures.pipelinedUs.push(await app.run<number>(BATCH, locale, lessonId, batchSize, true));
            figures.roundTripUs.push(await app.run<number>(BATCH, locale, lessonId, batchSize, false));
          }
          figures.poolFiles = await app.run('return await window.__ORVANA_TEST__.contentPoolFiles()');
          figures.indexedDbDiskBytes = diskBytes(app.home);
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
