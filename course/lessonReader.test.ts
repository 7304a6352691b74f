import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createLessonReader } from './lessonReader';
import { buildFixtureCourse, fixtureClient, type FixtureCourse } from './testing/fixtureCourse';

let course: FixtureCourse;
beforeAll(async () => {
  course = await buildFixtureCourse();
});
afterAll(() => course?.remove());

function readerOverFixture() {
  return { reader: createLessonReader(fixtureClient(course).query) };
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
