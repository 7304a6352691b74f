import { describe, expect, it } from 'vitest';
import { CONTENT_MANIFEST, type ContentStatement } from '../../content';
import { LESSON_SQL } from '../../course/lessonReader';
import { createContentWarmUp } from './contentWarmUp';

/** A warm-up whose idle moment the test chooses, recording what it asks of the content layer. */
function warmUpWith(failing: readonly string[] = []) {
  const asked: [string, string, readonly ContentStatement[]][] = [];
  const warnings: unknown[] = [];
  let becomeIdle!: () => void;
  const idle = new Promise<void>((resolve) => (becomeIdle = resolve));
  let language = 'fr';
  const warmUp = createContentWarmUp({
    content: {
      warm: async (group, locale, prepare = []) => {
        asked.push([group, locale, prepare]);
        if (failing.includes(group)) throw new Error(`Could not open ${group}`);
      },
    },
    contentLanguage: () => language,
    idle: () => idle,
    log: { warn: (...args: unknown[]) => warnings.push(args) },
  });
  return { warmUp, asked, warnings, becomeIdle, setLanguage: (code: string) => (language = code) };
}

describe('the content warm-up', () => {
  it('waits for the idle page, then reads the first lesson of the course, then opens the dictionary, once', async () => {
    const { warmUp, asked, becomeIdle, setLanguage } = warmUpWith();
    warmUp.start();
    warmUp.start();
    await Promise.resolve();
    expect(asked).toEqual([]);
    setLanguage('de-DE');
    becomeIdle();
    await expect.poll(() => asked.length).toBe(2);
    expect(asked).toEqual([
      ['curriculum', 'de-DE', [{ sql: LESSON_SQL, values: [CONTENT_MANIFEST.lessonIds[0]] }]],
      ['dictionarySearch', 'de-DE', []],
    ]);
  });

  it('logs a failure and goes on with the dictionary', async () => {
    const { warmUp, asked, warnings, becomeIdle } = warmUpWith(['curriculum']);
    warmUp.start();
    becomeIdle();
    await expect.poll(() => asked.length).toBe(2);
    await expect.poll(() => warnings).toEqual([['The content warm-up failed:', new Error('Could not open curriculum')]]);
  });
});
