// The home screen in the real app under WebDriver, for a local learner with 50 lessons of
// progress: how soon it is ready after sign-in (warm, in a running page) and after a fresh start
// (cold), and the host's and web process's resident memory once it has settled there.
// bench/run.mjs loads this module.
import { readdirSync, readFileSync } from 'node:fs';
import { App, Display, HOST_BINARY } from '../tests/e2e/harness';

export interface MemoryFigures {
  hostRssKb: number;
  /** The web content processes the host started, for information. */
  webProcessRssKb: number;
}

function status(pid: string): Record<string, string> {
  const fields: Record<string, string> = {};
  for (const line of readFileSync(`/proc/${pid}/status`, 'utf8').split('\n')) {
    const [key, value] = line.split(':\t');
    if (key && value) fields[key] = value.trim();
  }
  return fields;
}

const rssKb = (pid: string) => Number.parseInt(status(pid).VmRSS ?? '0', 10);

/** Pids whose command line starts with `binary` and carries HOME = `home`. */
function hostPid(home: string): string {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
      const environment = readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
      if (command[0] === HOST_BINARY && environment.includes(`HOME=${home}`)) return pid;
    } catch {
      /* the process ended while we looked */
    }
  }
  throw new Error('The host process was not found');
}

function childrenOf(pid: string): string[] {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((child) => {
      try {
        return status(child).PPid === pid;
      } catch {
        return false;
      }
    });
}

export interface HomeScreenFigures extends MemoryFigures {
  /** From the page's navigation start to home ready, on fresh starts of a signed-in learner. */
  coldReadyMs: number[];
  /** The first contentful paint of the same starts: the floor of the cold figure. */
  coldFirstPaintMs: number[];
  /** From the end of sign-in to home ready, in a running page. */
  warmReadyMs: number[];
  /** The sign-in itself (the local account's password check), for information. */
  signInMs: number[];
}

const EMAIL = 'bench@example.com';
const PASSWORD = 'bench-pass-1';
const LESSONS_OF_PROGRESS = 50;

/** The learner's record with the first lessons tested, their words scheduled and worksheets checked. */
const SEED_PROGRESS = `const hooks = window.__ORVANA_TEST__;
  const lessons = hooks.catalogSummary.slice(0, ${LESSONS_OF_PROGRESS});
  const due = Math.floor(Date.now() / 1000) - 60;
  const reviewSchedule = {};
  const worksheetProgress = {};
  lessons.forEach((lesson, i) => {
    for (const [n, word] of lesson.contentSummary.vocabularyWords.entries()) reviewSchedule[word] = { lessonId: lesson.id, streak: 1 + (n % 5), dueAt: due + (n % 3) * 86400 };
    worksheetProgress[lesson.id] = Object.fromEntries(Array.from({ length: lesson.contentSummary.exerciseCount }, (_, k) => [String(k + 1), { type: 'MATCHING', results: [true, k % 2 === 0] }]));
  });
  await hooks.session.updateUserProfile({ testScores: Object.fromEntries(lessons.map((lesson, i) => [lesson.id, 60 + (i % 40)])), reviewSchedule, worksheetProgress });`;

const homeReady = (app: App) => app.waitForScript('return performance.getEntriesByName("home-ready").length > 0', 60_000);

export async function measureHomeScreen(runs: number): Promise<HomeScreenFigures> {
  const display = await Display.start();
  let app = await App.start(display);
  try {
    await app.waitForScript('return !!window.__ORVANA_TEST__');
    await app.run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('${EMAIL}', '${PASSWORD}');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Bench', hasCompletedOnboardingV2: true });`);
    await app.run(SEED_PROGRESS);

    const warmReadyMs: number[] = [];
    const signInMs: number[] = [];
    await app.open('/home');
    await homeReady(app);
    for (let i = 0; i < runs; i++) {
      await app.run('await window.__ORVANA_TEST__.session.signOut();');
      await app.waitForScript('return location.pathname !== "/home"');
      const [signIn, ready] = await app.run<[number, number]>(`performance.clearMarks('home-ready');
        const start = performance.now();
        await window.__ORVANA_TEST__.session.signInWithEmail('${EMAIL}', '${PASSWORD}');
        const signedIn = performance.now();
        while (performance.getEntriesByName('home-ready').length === 0) await new Promise((frame) => requestAnimationFrame(frame));
        return [signedIn - start, performance.getEntriesByName('home-ready')[0].startTime - signedIn];`);
      signInMs.push(signIn);
      warmReadyMs.push(ready);
    }

    const coldReadyMs: number[] = [];
    const coldFirstPaintMs: number[] = [];
    for (let i = 0; i < runs; i++) {
      app = await app.restart(display);
      await app.waitForScript('return !!window.__ORVANA_TEST__');
      await homeReady(app);
      const [ready, paint] = await app.execute<[number, number]>(
        'return [performance.getEntriesByName("home-ready")[0].startTime, performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? 0]',
      );
      coldReadyMs.push(ready);
      coldFirstPaintMs.push(paint);
    }

    await new Promise((settle) => setTimeout(settle, 3000));
    const pid = hostPid(app.home);
    const webProcesses = childrenOf(pid).filter((child) => status(child).Name?.startsWith('WebKitWebProces'));
    return {
      coldReadyMs,
      coldFirstPaintMs,
      warmReadyMs,
      signInMs,
      hostRssKb: rssKb(pid),
      webProcessRssKb: webProcesses.reduce((sum, child) => sum + rssKb(child), 0),
    };
  } finally {
    await app.quit();
    app.removeHome();
    await display.close();
  }
}
