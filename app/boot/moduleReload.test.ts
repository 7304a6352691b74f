// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { historyStateMark, isModuleLoadError, reloadAfterModuleError, type ReloadMark } from './moduleReload';

/** A mark that keeps its value across "reloads" (the test simply keeps the object). */
function durableMark(): ReloadMark & { value: string | null } {
  const mark = {
    value: null as string | null,
    read: () => mark.value,
    write: (value: string) => void (mark.value = value),
  };
  return mark;
}

const broken: ReloadMark = {
  read: () => {
    throw new DOMException('denied', 'SecurityError');
  },
  write: () => {
    throw new DOMException('denied', 'SecurityError');
  },
};

describe('module load failures', () => {
  it.each([
    [new TypeError('Failed to fetch dynamically imported module: orvana://localhost/assets/Home-1.js'), true],
    [new TypeError('Importing a module script failed.'), true],
    [new Error('Failed to load route module'), true],
    [Object.assign(new Error('x'), { name: 'ChunkLoadError' }), true],
    ['Failed to load route module', true],
    [new Error('Cannot read properties of undefined'), false],
    [null, false],
  ])('%o is a module load failure: %s', (error, expected) => {
    expect(isModuleLoadError(error)).toBe(expected);
  });
});

describe('reload once per 10 seconds', () => {
  it('reloads, then not again within 10 s, then again after', () => {
    const mark = durableMark();
    const reloads: number[] = [];
    const tryAt = (now: number) => reloadAfterModuleError([mark], now, () => reloads.push(now));
    expect(tryAt(1_000_000)).toBe(true);
    expect(tryAt(1_009_999)).toBe(false);
    expect(tryAt(1_010_000)).toBe(true);
    expect(reloads).toEqual([1_000_000, 1_010_000]);
  });

  it('falls back to the history entry when session storage is unavailable', () => {
    const history = durableMark();
    const reloads: number[] = [];
    expect(reloadAfterModuleError([broken, history], 5_000_000, () => reloads.push(1))).toBe(true);
    expect(reloadAfterModuleError([broken, history], 5_000_500, () => reloads.push(2))).toBe(false);
    expect(reloads).toEqual([1]);
  });

  it('does not reload at all when nothing can remember the reload', () => {
    let reloaded = false;
    const forgetful: ReloadMark = { read: () => null, write: () => undefined };
    expect(reloadAfterModuleError([broken, forgetful], 1, () => (reloaded = true))).toBe(false);
    expect(reloaded).toBe(false);
  });

  it('keeps the router’s own history state beside the mark', () => {
    history.replaceState({ usr: null, key: 'abc', idx: 3 }, '');
    const mark = historyStateMark(history);
    mark.write('42');
    expect(history.state).toEqual({ usr: null, key: 'abc', idx: 3, 'chunk-load-reload': '42' });
    expect(mark.read()).toBe('42');
  });
});
