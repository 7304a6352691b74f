import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createLessonReader, LESSON_SQL } from './lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from './testing/fixtureCourse';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

function readerOverFixture() {
  const client = fixtureClient(course);
  const payloadReads = () => client.statements().filter((request) => request.sql === LESSON_SQL).length;
  return { reader: createLessonReader(client.query), client, payloadReads };
}

describe('lesson reader', () => {
  it('reads the catalog in course order and a payload by identifier, null for a missing row', async () => {
    const { reader } = readerOverFixture();
    expect((await reader.readCatalog('fr')).map((document) => [document.id, document.title])).toEqual([
      ['1.0', 'Salutations et politesse'],
      ['1.3', 'Salutations et politesse'],
      ['2.7', 'Au marché : demander les prix'],
    ]);
    expect(await reader.readLesson('zh-TW', '2.7')).toMatchObject({ id: '2.7', title: '在市場：問價錢' });
    expect(await reader.readLesson('en', '1.99')).toBeNull();
  });

  it('reads a payload once per locale, and a unit read seeds the payloads', async () => {
    const { reader, payloadReads } = readerOverFixture();
    await Promise.all([reader.readLesson('en', '1.3'), reader.readLesson('en', '1.3')]);
    await reader.readLesson('fr', '1.3');
    expect(payloadReads()).toBe(2);
    const unit = await reader.readUnit('de-DE', 1);
    expect(unit.map((document) => document.id)).toEqual(['1.0', '1.3']);
    expect(await reader.readLesson('de-DE', '1.3')).toBe(unit[1]);
    expect(payloadReads()).toBe(2);
    reader.clearCache();
    await reader.readLesson('en', '1.3');
    expect(payloadReads()).toBe(3);
  });

  it('forgets a failed read, so the next request reads again', async () => {
    const { reader, client, payloadReads } = readerOverFixture();
    client.failNextLoads(1);
    await expect(reader.readLesson('en', '1.0')).rejects.toThrow('Content download failed (503)');
    expect(await reader.readLesson('en', '1.0')).toMatchObject({ id: '1.0' });
    expect(payloadReads()).toBe(2);
  });

  it('fails plainly on a stored document that is not a JSON object', async () => {
    for (const [payload, message] of [
      ['{"id":', 'Lesson document is not valid JSON'],
      ['[1]', 'Lesson document is not an object'],
      [null, 'Lesson document is missing'],
    ] as const) {
      const reader = createLessonReader(async <Row,>() => [{ payload }] as Row[]);
      await expect(reader.readLesson('en', '1.0')).rejects.toThrow(message);
    }
  });
});
