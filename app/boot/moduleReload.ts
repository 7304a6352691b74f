// A screen module that fails to load (usually a stale page after an update) reloads the page, at
// most once per 10 seconds, so a lasting failure shows the error screen instead of a reload loop.
import { SESSION_KEYS } from '../../base/settings/keys';

export const RELOAD_INTERVAL_MS = 10_000;

const MODULE_LOAD_FAILURE =
  /Failed to load route module|Failed to fetch dynamically imported module|error loading dynamically imported module|Importing a module script failed|Unable to preload CSS/i;

export function isModuleLoadError(error: unknown): boolean {
  if (typeof error === 'string') return MODULE_LOAD_FAILURE.test(error);
  const { name, message } = (error ?? {}) as { name?: unknown; message?: unknown };
  return name === 'ChunkLoadError' || (typeof message === 'string' && MODULE_LOAD_FAILURE.test(message));
}

/** Somewhere the time of the last automatic reload survives that reload. */
export interface ReloadMark {
  read(): string | null;
  /** Throws when it cannot store. */
  write(value: string): void;
}

export function sessionStorageMark(win: Window): ReloadMark {
  return {
    read: () => win.sessionStorage.getItem(SESSION_KEYS.CHUNK_LOAD_RELOAD),
    write: (value) => win.sessionStorage.setItem(SESSION_KEYS.CHUNK_LOAD_RELOAD, value),
  };
}

/** The current history entry's state survives a reload of that entry even where web storage is off. */
export function historyStateMark(history: History): ReloadMark {
  const stateOf = () => (typeof history.state === 'object' && history.state !== null ? (history.state as Record<string, unknown>) : {});
  return {
    read: () => {
      const value = stateOf()[SESSION_KEYS.CHUNK_LOAD_RELOAD];
      return typeof value === 'string' ? value : null;
    },
    write: (value) => history.replaceState({ ...stateOf(), [SESSION_KEYS.CHUNK_LOAD_RELOAD]: value }, ''),
  };
}

function attempt<T>(work: () => T): T | null {
  try {
    return work();
  } catch {
    return null;
  }
}

/**
 * Reloads unless the last automatic reload was less than 10 s ago. The time is written first
 * and read back; when no mark can hold it, the page does not reload, since nothing would stop
 * the next failure from reloading again.
 */
export function reloadAfterModuleError(marks: readonly ReloadMark[], now: number, reload: () => void): boolean {
  for (const mark of marks) {
    const last = Number(attempt(() => mark.read()));
    if (Number.isFinite(last) && last > 0 && now - last >= 0 && now - last < RELOAD_INTERVAL_MS) return false;
  }
  const value = String(now);
  const kept = marks.some((mark) => attempt(() => (mark.write(value), mark.read())) === value);
  if (!kept) return false;
  reload();
  return true;
}

/** The page's rule: session storage, else the history entry. */
export function reloadPageAfterModuleError(win: Window = window): boolean {
  return reloadAfterModuleError([sessionStorageMark(win), historyStateMark(win.history)], Date.now(), () => win.location.reload());
}
