// The page side of the content benchmarks: the real app under WebDriver, timing the content
// warm-up, course database opens and lesson payload queries through the content worker.
// bench/run.mjs loads this module.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { App, Display } from '../tests/e2e/harness';

/** Milliseconds from the page's start to the warm-up's marks. */
export interface WarmUpTimeline {
  firstScreenMs: number;
  startedMs: number;
  doneMs: number;
}

export interface ContentPageFigures {
  /** Per run, on a fresh profile and after a restart: the warm-up on the page's timeline. */
  warmUp: WarmUpTimeline[];
  pooledWarmUp: WarmUpTimeline[];
  /**
   * Per start, once the warm-up is done: the first lesson payload query after the start, and
   * later ones (each a round trip from the page, timed one by one the same way).
   */
  firstLessonMs: number[];
  laterLessonMs: number[];
  /** Per run, on a fresh profile: the first query of a second locale (embedded read, SHA-256, pool import, validation). */
  openMs: number[];
  /** The same after a restart, with the database in the pool. */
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

// Lesson payload queries timed one by one to a fraction of the page clock's whole-millisecond
// tick: each starts on a tick, and the part of a tick left when it ends is read from the turns of
// a loop until the next tick, at the rate counted over a whole tick just before.
const FINE_QUERIES = `const [locale, id, count] = args;
  const nextTick = () => {
    const from = performance.now();
    let turns = 0;
    let now;
    while ((now = performance.now()) === from) turns++;
    return { now, turns };
  };
  const times = [];
  for (let i = 0; i < count; i++) {
    nextTick();
    const perTick = nextTick().turns;
    const start = performance.now();
    await window.__ORVANA_TEST__.queryContent('curriculum', locale, 'SELECT payload FROM lessons WHERE id = ?', [id]);
    const end = performance.now();
    times.push(end - start + 1 - Math.min(nextTick().turns / perTick, 1));
  }
  return times;`;

const WARM_UP_DONE = "return performance.getEntriesByName('orvana:content-warm-up-done').length > 0";
const WARM_UP_TIMELINE = `const at = (name) => performance.getEntriesByName(name)[0].startTime;
  return { firstScreenMs: at('orvana:first-screen'), startedMs: at('orvana:content-warm-up-started'), doneMs: at('orvana:content-warm-up-done') };`;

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

// A learner's first click comes seconds after the first screen; by then the worker's collector has
// also finished with the warm-up's garbage (the dictionary build leaves megabytes of it).
const LEARNER_PAUSE_MS = 2000;

/** The app with its hooks, once the content warm-up has finished (it builds the dictionary on a fresh profile). */
async function warmedUp(app: App): Promise<App> {
  await app.waitForScript('return !!window.__ORVANA_TEST__');
  await app.waitForScript(WARM_UP_DONE, 120_000);
  await new Promise((resolve) => setTimeout(resolve, LEARNER_PAUSE_MS));
  return app;
}

export async function measureContentPage(options: ContentPageOptions): Promise<ContentPageFigures> {
  const { locale, secondLocale, lessonId, runs, batches, batchSize } = options;
  const figures: ContentPageFigures = {
    warmUp: [],
    pooledWarmUp: [],
    firstLessonMs: [],
    laterLessonMs: [],
    openMs: [],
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
      let app = await warmedUp(await App.start(display));
      try {
        figures.warmUp.push(await app.run<WarmUpTimeline>(WARM_UP_TIMELINE));
        figures.firstLessonMs.push(...(await app.run<number[]>(FINE_QUERIES, locale, lessonId, 1)));
        figures.laterLessonMs.push(...(await app.run<number[]>(FINE_QUERIES, locale, lessonId, 50)));
        figures.openMs.push(await app.run<number>(FIRST_QUERY, secondLocale, lessonId));
        app = await warmedUp(await app.restart(display));
        figures.pooledWarmUp.push(await app.run<WarmUpTimeline>(WARM_UP_TIMELINE));
        figures.firstLessonMs.push(...(await app.run<number[]>(FINE_QUERIES, locale, lessonId, 1)));
        figures.laterLessonMs.push(...(await app.run<number[]>(FINE_QUERIES, locale, lessonId, 50)));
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
