import { describe, expect, it } from 'vitest';
import { ENGLISH_STRINGS } from '../../base/i18n/stringsLoader';
import { fillPlaceholders } from '../../base/i18n/translate';
import type { PlanTask } from '../plan';
import { lesson, schedule } from '../plan/testing/planFixtures';
import { taskPath, taskText } from './taskTexts';

const strings = { t: (key: string, values?: Record<string, string | number>) => fillPlaceholders(ENGLISH_STRINGS[key] ?? key, values), languageCode: 'en' };
const target = lesson('1.3', 4, 3);
const task = (category: PlanTask['category'], extra: Partial<PlanTask> = {}): PlanTask => ({ id: `${category}-x`, category, estimatedMinutes: 10, priority: 'high', points: 30, ...extra });
const learner = {
  reviewSchedule: schedule({ '1.3-w0': 3, '1.3-w1': 3 }),
  worksheetProgress: { '1.3': { '1': { type: 'MATCHING', results: [true] } } },
};

describe('plan task texts', () => {
  it.each([
    ['review', task('review', { meta: { vocabCount: 12 } }), target, 'Essential Review', 'Review 12 due words'],
    ['flashcards with the lesson title and mastery', task('flashcards', { lessonId: '1.3' }), target, 'Flashcards: Lesson 1.3', 'Current mastery: 50%'],
    ['flashcards of an unknown lesson', task('flashcards', { lessonId: '9.9' }), undefined, 'Flashcards', 'Current mastery: 0%'],
    ['worksheet with its items', task('worksheet', { lessonId: '1.3' }), target, 'Worksheet: Lesson 1.3', '1 of 4 items done'],
    ['the test', task('test', { lessonId: '1.3' }), target, 'Test: Lesson 1.3', 'Take the lesson test'],
    ['a skill', task('alphabet'), undefined, 'Alphabet', 'Learn the Thai letters, vowels and tones'],
  ])('%s', (_name, planTask, planLesson, title, description) => {
    expect(taskText(planTask, strings, planLesson, learner)).toMatchObject({ title, description });
  });

  it.each([
    [task('worksheet', { lessonId: '1.3', lessonTab: 'worksheet' }), '/lessons/1.3?tab=worksheet'],
    [task('review', { skillType: 'review' }), '/review'],
    [task('alphabet', { skillType: 'reading' }), '/reading/lessons'],
  ])('opens %o at %s', (planTask, path) => {
    expect(taskPath(planTask)).toBe(path);
  });
});
