// Starts the real Orvana binary in a real window under Xvfb, driven through WebKitWebDriver.
// Every end-to-end test uses this: start the app, navigate, run a script, click, screenshot.

import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll } from 'vitest';
import { WebDriverSession } from './webdriver';

// From the module's own address, so that the benchmarks can load the harness outside the test runner.
export const HOST_BINARY = fileURLToPath(new URL('../../build/native/orvana', import.meta.url));
export const ORIGIN = 'orvana://localhost';
const CAPTURES = fileURLToPath(new URL('../../build/e2e', import.meta.url));

/** Keeps a screenshot as build/e2e/<name>.png, for a person to look at. */
export function keepCapture(name: string, png: Buffer): void {
  mkdirSync(CAPTURES, { recursive: true });
  writeFileSync(join(CAPTURES, `${name}.png`), png);
}

export interface AppOptions {
  /** Reuse a home directory (and so the web storage) of an earlier run. */
  home?: string;
  /** Extra environment for the app, for example GTK_THEME to flip the system colour scheme. */
  env?: Record<string, string>;
}

async function freePort(): Promise<number> {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolvePort(address.port) : reject(new Error('no port'))));
    });
  });
}

async function waitFor(check: () => boolean | Promise<boolean>, what: string, limitMs = 15000): Promise<void> {
  const deadline = Date.now() + limitMs;
  while (Date.now() < deadline) {
    if (await check()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`Timed out waiting for ${what}`);
}

function stop(child: ChildProcess | undefined): Promise<void> {
  if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    const timer = setTimeout(() => child.kill('SIGKILL'), 3000);
    child.once('exit', () => {
      clearTimeout(timer);
      done();
    });
    child.kill('SIGTERM');
  });
}

/** Every process below `pid`: the app the driver launched and the web engine's helpers. */
function descendants(pid: number): number[] {
  let children: number[];
  try {
    children = readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number),
    );
  } catch {
    return [];
  }
  return children.flatMap((child) => [child, ...descendants(child)]);
}

/** Whether the process still runs; an exited one nobody has reaped yet does not. */
function running(pid: number): boolean {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

/**
 * Waits for the app's processes to end once its session is over; kills what is left after
 * `graceMs` and says so. A restart must never start a second app beside the first: both would
 * use one home directory.
 */
async function ended(pids: number[], graceMs = 10000): Promise<void> {
  const left = () => pids.filter(running);
  try {
    await waitFor(() => left().length === 0, 'the app to quit', graceMs);
  } catch (error) {
    for (const pid of left()) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        /* ended on its own meanwhile */
      }
    }
    throw error;
  }
}

/** One X display for a test file. */
export class Display {
  private constructor(
    readonly name: string,
    private readonly server: ChildProcess,
  ) {}

  static async start(): Promise<Display> {
    for (let attempt = 0; attempt < 20; attempt++) {
      const number = 100 + Math.floor(Math.random() * 800);
      if (existsSync(`/tmp/.X11-unix/X${number}`) || existsSync(`/tmp/.X${number}-lock`)) continue;
      const server = spawn('Xvfb', [`:${number}`, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
      try {
        await waitFor(() => existsSync(`/tmp/.X11-unix/X${number}`) || server.exitCode !== null, 'Xvfb', 10000);
      } catch {
        /* fall through to the exit check */
      }
      if (server.exitCode === null) return new Display(`:${number}`, server);
    }
    throw new Error('Could not start Xvfb');
  }

  /** The whole screen as PNG, title bar included (WebDriver screenshots show only the page). */
  async capture(): Promise<Buffer> {
    const file = join(mkdtempSync(join(tmpdir(), 'orvana-capture-')), 'screen.png');
    await new Promise<void>((done, fail) => {
      const importer = spawn('import', ['-display', this.name, '-window', 'root', file], { stdio: 'ignore' });
      importer.once('exit', (code) => (code === 0 ? done() : fail(new Error(`import exited with ${code}`))));
    });
    return readFileSync(file);
  }

  /** The colour of one screen pixel, read with ImageMagick. */
  async pixel(x: number, y: number): Promise<[number, number, number]> {
    return this.pixelOf(await this.capture(), x, y);
  }

  /** The colour of one pixel of a capture, so that several reads share one moment. */
  async pixelOf(png: Buffer, x: number, y: number): Promise<[number, number, number]> {
    const text = await new Promise<string>((done, fail) => {
      const convert = spawn('convert', ['png:-', '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-']);
      let out = '';
      convert.stdout.on('data', (d) => (out += d));
      convert.once('exit', (code) => (code === 0 ? done(out) : fail(new Error(`convert exited with ${code}`))));
      convert.stdin.end(png);
    });
    const match = /\((\d+),(\d+),(\d+)/.exec(text.split('\n')[1] ?? '');
    if (!match) throw new Error(`Unexpected pixel output: ${text}`);
    return [Number(match[1]), Number(match[2]), Number(match[3])];
  }

  /**
   * Gives the keyboard focus to a window of another X client, as switching to another app does,
   * and returns the function that gives it back to the app. Xvfb runs no window manager, so the
   * focus is moved here the way one would move it.
   */
  async focusAnotherWindow(): Promise<() => void> {
    this.otherClient ??= spawn('xclock', [], { env: { ...process.env, DISPLAY: this.name }, stdio: 'ignore' });
    const other = this.xdotool('search', '--sync', '--class', 'xclock')[0]!;
    this.xdotool('windowfocus', '--sync', other);
    return () => void this.xdotool('windowfocus', '--sync', this.appWindow());
  }

  /**
   * Hides the app's window as a window manager does when it minimises it or switches to another
   * workspace, and returns the function that shows it again.
   */
  hideApp(): () => void {
    const window = this.appWindow();
    this.xdotool('windowunmap', '--sync', window);
    return () => void this.xdotool('windowmap', '--sync', window);
  }

  // GTK keeps a hidden leader window of the same name beside the one on screen.
  private appWindow(): string {
    return this.xdotool('search', '--onlyvisible', '--name', '^Orvana$')[0]!;
  }

  /** Runs xdotool against this display; its output, one entry a line. */
  private xdotool(...args: string[]): string[] {
    const result = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: this.name }, timeout: 10000 });
    if (result.status !== 0) throw new Error(`xdotool ${args.join(' ')} failed: ${result.stderr}`);
    return result.stdout.toString().split('\n').filter(Boolean);
  }

  private otherClient: ChildProcess | undefined;

  async close(): Promise<void> {
    await stop(this.otherClient);
    await stop(this.server);
  }
}

/** The running app: a WebDriver session on the real binary, plus its home directory. */
export class App {
  private constructor(
    readonly session: WebDriverSession,
    readonly home: string,
    private readonly driver: ChildProcess,
    readonly log: () => string,
  ) {}

  static async start(display: Display, options: AppOptions = {}): Promise<App> {
    if (!existsSync(HOST_BINARY)) throw new Error(`Build the host first: ${HOST_BINARY} is missing`);
    const home = options.home ?? mkdtempSync(join(tmpdir(), 'orvana-home-'));
    for (const dir of ['.local/share', '.cache', '.config']) mkdirSync(join(home, dir), { recursive: true });
    const port = await freePort();
    let output = '';
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], {
      env: {
        ...process.env,
        DISPLAY: display.name,
        HOME: home,
        XDG_DATA_HOME: join(home, '.local/share'),
        XDG_CACHE_HOME: join(home, '.cache'),
        XDG_CONFIG_HOME: join(home, '.config'),
        GTK_THEME: 'Adwaita',
        NO_AT_BRIDGE: '1',
        ...options.env,
      },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    driver.stdout!.on('data', (d) => (output += d));
    driver.stderr!.on('data', (d) => (output += d));
    const base = `http://127.0.0.1:${port}`;
    await waitFor(
      async () => {
        try {
          return (await fetch(`${base}/status`)).ok;
        } catch {
          return false;
        }
      },
      'WebKitWebDriver',
    );
    const session = await WebDriverSession.create(base, {
      alwaysMatch: { 'webkitgtk:browserOptions': { binary: HOST_BINARY, args: ['--automation'] } },
    });
    const app = new App(session, home, driver, () => output);
    await app.waitForScript('return document.readyState === "complete" && !!window.__ORVANA__');
    return app;
  }

  /** Opens a path of the app's own origin. */
  async open(path: string): Promise<void> {
    await this.session.navigate(ORIGIN + path);
    await this.waitForScript('return document.readyState === "complete"');
  }

  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.session.execute<T>(script, args);
  }

  /** Runs an async function body (it may `await`) and returns its result or throws its error. */
  async run<T>(body: string, ...args: unknown[]): Promise<T> {
    const wrapped = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then((value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error && error.message || error) }));`;
    const result = await this.session.executeAsync<{ ok: boolean; value: T; error: string }>(wrapped, args);
    if (!result.ok) throw new Error(result.error);
    return result.value;
  }

  async waitForScript(script: string, limitMs = 15000): Promise<void> {
    try {
      await waitFor(async () => {
        try {
          return Boolean(await this.session.execute(script));
        } catch {
          return false;
        }
      }, script, limitMs);
    } catch (error) {
      // Where the page stood makes a time-out readable without a rerun.
      const where = await this.session
        .execute<string>('return location.href + " showing " + (document.querySelector("[data-screen]")?.getAttribute("data-screen") ?? "no screen")')
        .catch(() => 'an unreachable page');
      throw new Error(`${(error as Error).message}, at ${where}`);
    }
  }

  /** Every record the local back end keeps in the page's IndexedDB, with its object store; files' bytes read as {}. */
  localBackendRecords(): Promise<Array<{ store: string; record: Record<string, unknown> }>> {
    return this.run(`const found = [];
      for (const info of await indexedDB.databases()) {
        if (!info.name.startsWith('orvana-local-')) continue;
        const db = await new Promise((resolve, reject) => { const r = indexedDB.open(info.name); r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
        for (const store of db.objectStoreNames) {
          const records = await new Promise((resolve) => { const r = db.transaction(store).objectStore(store).getAll(); r.onsuccess = () => resolve(r.result); });
          for (const record of records) found.push({ store, record: JSON.parse(JSON.stringify(record)) });
        }
        db.close();
      }
      return found;`);
  }

  /** Everything the page keeps in web storage, as text: local and session storage, cookies, every IndexedDB record and the Cache Storage. */
  webStorageText(): Promise<string> {
    return this.run(`const found = [JSON.stringify({ ...localStorage }), JSON.stringify({ ...sessionStorage }), document.cookie];
      for (const info of await indexedDB.databases()) {
        const db = await new Promise((resolve, reject) => { const r = indexedDB.open(info.name); r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
        for (const store of db.objectStoreNames) {
          const records = await new Promise((resolve) => { const r = db.transaction(store).objectStore(store).getAll(); r.onsuccess = () => resolve(r.result); });
          found.push(JSON.stringify(records));
        }
        db.close();
      }
      for (const name of await caches.keys()) {
        found.push(name);
        for (const response of await (await caches.open(name)).matchAll()) found.push(response.url, await response.text());
      }
      return found.join('\\n');`);
  }

  /** The signed-in learner's id, from the profile the app keeps on the device; '' when none. */
  cachedProfileUid(): Promise<string> {
    return this.execute<string>(`return Object.keys(localStorage).find((k) => k.startsWith('orvana-user-profile:'))?.slice('orvana-user-profile:'.length) ?? ''`);
  }

  /** Creates a local account through the sign-in screen and gives it a finished onboarding profile. */
  async createLearner(email: string, password: string, profile: Record<string, unknown>): Promise<void> {
    await this.open('/auth?mode=create');
    await this.waitForScript('return !!document.querySelector("[data-screen=sign-in] input[name=email]")');
    await this.session.typeInto('[data-screen=sign-in] input[name=email]', email);
    await this.session.typeInto('[data-screen=sign-in] input[name=password]', password);
    await this.session.typeInto('[data-screen=sign-in] input[name=confirm-password]', password);
    await this.click('[data-screen=sign-in] input[type=checkbox]');
    await this.click('[data-screen=sign-in] form button[type=submit]');
    await this.waitForScript('return location.pathname === "/onboarding"', 20_000);
    await this.run(
      `const session = window.__ORVANA_TEST__.session;
      await session.createOnboardingUserProfile(session.getState().user, { ...args[0], hasCompletedOnboardingV2: true });`,
      profile,
    );
  }

  /** Clicks the element once it is there: a screen may still be rendering after its address changed. */
  async click(selector: string): Promise<void> {
    await this.waitForScript(`return !!document.querySelector(${JSON.stringify(selector)})`);
    await this.session.click(selector);
  }

  screenshot(): Promise<Buffer> {
    return this.session.screenshot();
  }

  /** Quits the app (ending the session closes its window) and waits for it; its home directory stays for a restart. */
  async quit(): Promise<void> {
    const processes = this.driver.pid === undefined ? [] : descendants(this.driver.pid);
    try {
      await this.session.delete();
    } catch {
      /* the browser may already be gone */
    }
    await stop(this.driver);
    await ended(processes);
  }

  /** Quits and starts the app again on the same home directory. */
  async restart(display: Display, options: Omit<AppOptions, 'home'> = {}): Promise<App> {
    await this.quit();
    return App.start(display, { ...options, home: this.home });
  }

  removeHome(): void {
    // The web engine's helper processes can still be writing their caches for a moment after a
    // quit, so a directory can refill while it is being removed: start again until it stays empty.
    for (let attempt = 1; ; attempt++) {
      try {
        rmSync(this.home, { recursive: true, force: true });
        return;
      } catch (error) {
        if ((error as NodeJS.ErrnoException).code !== 'ENOTEMPTY' || attempt === 50) throw error;
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
      }
    }
  }
}

export interface UseAppOptions extends AppOptions {
  /** Also wait, after every start, for the automation hooks (`window.__ORVANA_TEST__`). */
  hooks?: boolean;
}

/** Getters for a test file's display and app, which `restart` replaces. */
export interface AppUnderTest {
  app(): App;
  display(): Display;
  /** Quits and starts the app again on the same home directory. */
  restart(options?: Omit<AppOptions, 'home'>): Promise<App>;
}

/** Starts a display and the app before a file's tests; quits both, removing the home, after them. */
export function useApp(options: UseAppOptions = {}): AppUnderTest {
  const { hooks, ...appOptions } = options;
  let display: Display | undefined;
  let app: App | undefined;
  const ready = async (started: App) => {
    if (hooks) await started.waitForScript('return !!window.__ORVANA_TEST__');
    return started;
  };
  const running = <T>(value: T | undefined, what: string): T => {
    if (!value) throw new Error(`The ${what} is not running: useApp starts it in beforeAll`);
    return value;
  };

  beforeAll(async () => {
    display = await Display.start();
    app = await ready(await App.start(display, appOptions));
  });
  afterAll(async () => {
    await app?.quit();
    app?.removeHome();
    await display?.close();
  });

  return {
    app: () => running(app, 'app'),
    display: () => running(display, 'display'),
    async restart(restartOptions = {}) {
      app = await ready(await running(app, 'app').restart(running(display, 'display'), restartOptions));
      return app;
    },
  };
}
