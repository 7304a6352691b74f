import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { CONTENT_MANIFEST } from '../../content';
import { LESSON_SQL } from '../../course/lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from '../../course/testing/fixtureCourse';
import { createContentWarmUp } from './contentWarmUp';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

/** A warm-up over the fixture course (which has no dictionary), idle when the test says so. */
function warmUpWith(language: () => string) {
  const client = fixtureClient(course);
  const warnings: unknown[][] = [];
  let becomeIdle!: () => void;
  const idle = new Promise<void>((resolve) => (becomeIdle = resolve));
  const warmUp = createContentWarmUp({ content: client, contentLanguage: language, idle: () => idle, log: { warn: (...args: unknown[]) => warnings.push(args) } });
  const ran = () => client.statements().map((request) => [request.asset.name, request.sql, request.values]);
  return { warmUp, client, warnings, becomeIdle, ran };
}

const noDictionary = (locale: string) => ['The content warm-up failed:', new Error(`No dictionarySearch content file for ${locale}`)];

describe('the content warm-up', () => {
  it('waits for the idle page, then reads the first lesson in the content language of that moment, once', async () => {
    let language = 'fr';
    const { warmUp, warnings, becomeIdle, ran } = warmUpWith(() => language);
    warmUp.start();
    warmUp.start();
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(ran()).toEqual([]);
    language = 'de-DE';
    becomeIdle();
    await expect.poll(() => warnings).toEqual([noDictionary('de-DE')]);
    expect(ran()).toEqual([[course.manifest.curriculum['de-DE']!.name, LESSON_SQL, [CONTENT_MANIFEST.lessonIds[0]]]]);
  });

  it('logs a failed step and goes on with the next', async () => {
    const { warmUp, client, warnings, becomeIdle } = warmUpWith(() => 'en');
    client.failNextLoads(1);
    warmUp.start();
    becomeIdle();
    await expect.poll(() => warnings).toEqual([['The content warm-up failed:', new Error('Content download failed (503)')], noDictionary('en')]);
  });
});
