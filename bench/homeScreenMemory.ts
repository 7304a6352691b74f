// The host's resident memory at the home screen: the real app under WebDriver, a local learner
// signed in, "/home" open and settled. bench/run.mjs loads this module.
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

export async function measureHomeScreenMemory(): Promise<MemoryFigures> {
  const display = await Display.start();
  const app = await App.start(display);
  try {
    await app.waitForScript('return !!window.__ORVANA_TEST__');
    await app.run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('bench@example.com', 'bench-pass-1');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Bench', hasCompletedOnboardingV2: true });`);
    await app.open('/home');
    await app.waitForScript('return location.pathname === "/home" && !!document.querySelector("[data-action=open-profile]")');
    await new Promise((settle) => setTimeout(settle, 3000));
    const pid = hostPid(app.home);
    const webProcesses = childrenOf(pid).filter((child) => status(child).Name?.startsWith('WebKitWebProces'));
    return {
      hostRssKb: rssKb(pid),
      webProcessRssKb: webProcesses.reduce((sum, child) => sum + rssKb(child), 0),
    };
  } finally {
    await app.quit();
    app.removeHome();
    await display.close();
  }
}
