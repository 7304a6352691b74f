// Navigation to a lesson until its first section is painted, in the real window: the first lesson
// after a cold start, a later lesson not yet in memory (warm), and the floor, the same screen
// rendered again from a lesson already in memory. bench/run.mjs loads this module.
import { App, Display } from '../tests/e2e/harness';

export interface NavigationFigures {
  coldMs: number[];
  warmMs: number[];
  inMemoryMs: number[];
}

// In-page navigation as a link does it, timed until the section's content is there and painted.
const NAVIGATE_AND_TIME = `
  const [path, ready] = args;
  const start = performance.now();
  history.pushState({}, '', path);
  dispatchEvent(new PopStateEvent('popstate'));
  while (!document.querySelector(ready)) await new Promise((tick) => requestAnimationFrame(tick));
  // Painted: the frame after the one that laid it out.
  await new Promise((tick) => requestAnimationFrame(() => requestAnimationFrame(tick)));
  return performance.now() - start;`;

const SECTION = '[data-section=worksheet] [data-exercise]';
const lessonPath = (id: string) => `/lessons/${id}?tab=worksheet`;

async function signedIn(display: Display, home?: string): Promise<App> {
  const app = await App.start(display, home ? { home } : {});
  await app.waitForScript('return !!window.__ORVANA_TEST__');
  if (!home) {
    await app.run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('bench@example.com', 'bench-pass-1');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Bench', readingLevel: 'advanced', hasCompletedOnboardingV2: true });`);
  }
  await app.open('/home');
  await app.waitForScript('return location.pathname === "/home" && !!document.querySelector("[data-action=open-profile]")', 30_000);
  // Past the start-up work: the content worker is warmed when the first screen is idle.
  await new Promise((settle) => setTimeout(settle, 2000));
  return app;
}

const time = (app: App, id: string) => app.run<number>(NAVIGATE_AND_TIME, lessonPath(id), SECTION);
const home = (app: App) => app.run<number>(NAVIGATE_AND_TIME, '/home', '[data-action=open-profile]');

export async function measureLessonNavigation({ runs, lessons }: { runs: number; lessons: readonly string[] }): Promise<NavigationFigures> {
  const display = await Display.start();
  const figures: NavigationFigures = { coldMs: [], warmMs: [], inMemoryMs: [] };
  let profile: string | undefined;
  try {
    for (let run = 0; run < runs; run++) {
      const app = await signedIn(display, profile);
      profile = app.home;
      try {
        figures.coldMs.push(await time(app, lessons[0]!));
        for (const id of lessons.slice(1)) {
          await home(app);
          figures.warmMs.push(await time(app, id));
        }
        for (const id of lessons) {
          await home(app);
          figures.inMemoryMs.push(await time(app, id));
        }
      } finally {
        await app.quit();
      }
    }
  } finally {
    await display.close();
  }
  return figures;
}
