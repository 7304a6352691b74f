// The content worker is started while the page is idle after its first screen: the course's
// first lesson is read from the database of the content language (every path a lesson takes,
// worker and page, runs once), then the dictionary's search database is built or opened. The
// first lesson or search a learner opens then costs what a later one does, and nothing on the way
// to the first screen waits for it.
import { serviceKey } from '../../base/services/registry';
import { CONTENT_MANIFEST, type ContentClient } from '../../content';
import { LESSON_SQL } from '../../course/lessonReader';

export interface ContentWarmUp {
  /** Starts the warm-up once the page is idle; later calls do nothing. */
  start(): void;
}

export const CONTENT_WARM_UP = serviceKey<ContentWarmUp>('contentWarmUp');

/** Marks on the page's timeline (the web inspector and the benchmarks read them). */
export const WARM_UP_MARKS = {
  /** The first screen is committed and asked for the warm-up. */
  firstScreen: 'orvana:first-screen',
  started: 'orvana:content-warm-up-started',
  done: 'orvana:content-warm-up-done',
} as const;

export interface ContentWarmUpOptions {
  content: Pick<ContentClient, 'query'>;
  /** The content language at the moment the warm-up runs. */
  contentLanguage: () => string;
  /** Resolves once the page has painted and is idle. */
  idle: () => Promise<void>;
  log?: Pick<Console, 'warn'>;
}

export function createContentWarmUp({ content, contentLanguage, idle, log = console }: ContentWarmUpOptions): ContentWarmUp {
  let started = false;
  async function run(): Promise<void> {
    await idle();
    performance.mark(WARM_UP_MARKS.started);
    const locale = contentLanguage();
    // One after the other: the worker runs one request at a time, and the course comes first.
    // Opening the dictionary is the work there, so its statement is the cheapest there is.
    const steps = [
      () => content.query('curriculum', locale, LESSON_SQL, [CONTENT_MANIFEST.lessonIds[0]!]),
      () => content.query('dictionarySearch', locale, 'SELECT 1'),
    ];
    for (const step of steps) await step().catch((error: unknown) => log.warn('The content warm-up failed:', error));
    performance.mark(WARM_UP_MARKS.done);
  }
  return {
    start() {
      if (started) return;
      started = true;
      performance.mark(WARM_UP_MARKS.firstScreen);
      void run();
    },
  };
}

/** After the next paint, when the page is idle (or at once where the engine cannot tell). */
export function afterPaintWhenIdle(win: Window): Promise<void> {
  return new Promise((resolve) =>
    win.requestAnimationFrame(() => {
      if (typeof win.requestIdleCallback === 'function') win.requestIdleCallback(() => resolve(), { timeout: 2000 });
      else win.setTimeout(resolve, 0);
    }),
  );
}
