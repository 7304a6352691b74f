import { describe, expect, it } from 'vitest';
import { lesson, schedule } from '../plan/testing/planFixtures';
import { lessonSection } from './lessonSection';

const withListening = lesson('2.4', 4, 2, true);
const withoutListening = lesson('2.5', 4, 2, false);
const known = (id: string, streak: number, count = 4) => schedule(Object.fromEntries(Array.from({ length: count }, (_, i) => [`${id}-w${i}`, streak])));
const checked = (id: string, count: number) => ({ [id]: Object.fromEntries(Array.from({ length: count }, (_, i) => [String(i), { type: 'MATCHING', results: [true] }])) });

describe('the section a lesson opens on', () => {
  it.each([
    ['new words', withListening, {}, 'vocabulary'],
    ['words half known', withListening, { reviewSchedule: known('2.4', 2) }, 'vocabulary'],
    ['words known, worksheet to do', withListening, { reviewSchedule: known('2.4', 3) }, 'worksheet'],
    ['worksheet half checked', withListening, { reviewSchedule: known('2.4', 3), worksheetProgress: checked('2.4', 1) }, 'worksheet'],
    ['worksheet done, listening next', withListening, { reviewSchedule: known('2.4', 3), worksheetProgress: checked('2.4', 2) }, 'listeningSpeaking'],
    ['worksheet done, no listening: the test', withoutListening, { reviewSchedule: known('2.5', 3), worksheetProgress: checked('2.5', 2) }, 'test'],
    ['completed: its words again', withListening, { testScores: { '2.4': 80 }, reviewSchedule: known('2.4', 3) }, 'vocabulary'],
  ])('%s', (_name, target, learner, section) => {
    expect(lessonSection(target, learner)).toBe(section);
  });
});
