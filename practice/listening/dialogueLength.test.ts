import { describe, expect, it } from 'vitest';
import { dialogueLineRange, type IndexedUnit } from './dialogueLength';

/** The course's units with their real lesson counts: 22, 19, 16, 14, 14, 11 lessons from "U.0". */
const COURSE: IndexedUnit[] = [22, 19, 16, 14, 14, 11].map((count, index) => ({
  id: index + 1,
  lessons: Array.from({ length: count }, (_, lesson) => ({ id: `${index + 1}.${lesson}` })),
}));

describe('the dialogue length', () => {
  it.each([
    ['1.0', 2, 4],
    ['1.1', 3, 5],
    // Unit 1 averages 10.5, so k = round(5 × 10.5 / 20) = 3.
    ['1.5', 5, 7],
    ['1.10', 7, 9],
    // Unit 2 averages 18: k = 7, so only the lower end is capped.
    ['2.4', 8, 11],
    ['3.8', 8, 12],
    ['6.10', 8, 12],
    ['custom-4', 2, 4],
    ['review', 2, 4],
    ['my-name', 2, 4],
    ['9.1', 2, 4],
  ])('lesson %s asks for %i to %i lines', (id, lower, upper) => {
    expect(dialogueLineRange(id, COURSE)).toEqual({ lower, upper });
  });

  it('uses the default range before the units are known', () => {
    expect(dialogueLineRange('3.8', [])).toEqual({ lower: 2, upper: 4 });
  });
});
