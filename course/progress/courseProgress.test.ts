import { describe, expect, it } from 'vitest';
import type { Lesson } from '../lesson';
import { worksheetLesson } from '../testing/worksheetItems';
import { hasCourseHistory, isLessonCompleted, isLessonMastered, isUnitCompleted, isUnitPassed, isWorksheetDone, lessonMasteryPercent, nextLesson } from './courseProgress';

const lesson = (id: string, extra: Partial<Lesson> = {}): Lesson => ({ ...worksheetLesson(id), ...extra });
const summary = (words: string[], exerciseCount = 11) => ({ worksheetCount: exerciseCount + 1, exerciseCount, hasListeningSpeaking: false, vocabularyWords: words });
const submission = { type: 'MATCHING', results: [false] };

describe('completed and passed', () => {
  it('counts any stored test score, however low, as a completed lesson', () => {
    const learner = { testScores: { '1.0': 0, '1.1': 85, '1.2': 'lost' } };
    expect(['1.0', '1.1', '1.2', '1.3'].map((id) => isLessonCompleted(learner, id))).toEqual([true, true, false, false]);
  });

  it('completes a unit with lessons when every lesson is completed', () => {
    const learner = { testScores: { '1.0': 40, '1.1': 100 } };
    expect(isUnitCompleted(learner, { lessons: [lesson('1.0'), lesson('1.1')] })).toBe(true);
    expect(isUnitCompleted(learner, { lessons: [lesson('1.0'), lesson('1.2')] })).toBe(false);
    expect(isUnitCompleted(learner, { lessons: [] })).toBe(false);
  });

  it('passes a unit with a stored unit test result', () => {
    const learner = { unitTestScores: { '2': { score: 90, datePassed: '2025-06-01', isPlacementTest: true, totalQuestions: 20, correctAnswers: 18 } } };
    expect([isUnitPassed(learner, 2), isUnitPassed(learner, 1)]).toEqual([true, false]);
  });

  it('finds the next lesson in course order, none when all are completed', () => {
    const lessons = [lesson('1.0'), lesson('1.1'), lesson('1.2')];
    expect(nextLesson({ testScores: { '1.0': 50, '1.2': 70 } }, lessons)?.id).toBe('1.1');
    expect(nextLesson({ testScores: { '1.0': 50, '1.1': 1, '1.2': 70 } }, lessons)).toBeNull();
  });

  it('has history with a test score or a scheduled word', () => {
    expect(hasCourseHistory({})).toBe(false);
    expect(hasCourseHistory({ testScores: {}, reviewSchedule: {} })).toBe(false);
    expect(hasCourseHistory({ testScores: { '1.0': 0 } })).toBe(true);
    expect(hasCourseHistory({ reviewSchedule: { กา: { lessonId: '1.0', streak: 1, dueAt: 0 } } })).toBe(true);
  });
});

describe('vocabulary mastery', () => {
  const entry = (streak: number) => ({ lessonId: '1.0', streak, dueAt: null });

  it('counts each word up to a streak of three', () => {
    const four = lesson('1.0', { contentSummary: summary(['ก', 'ข', 'ค', 'ง']) });
    const learner = { reviewSchedule: { ก: entry(0), ข: entry(1), ค: entry(3), ง: entry(9) } };
    // (0 + 1 + 3 + 3) / 12 is 58.3 %.
    expect(lessonMasteryPercent(four, learner)).toBe(58);
    expect(isLessonMastered(four, learner)).toBe(false);
  });

  it('uses the summary word list when there is one, else the vocabulary, and is full without words', () => {
    const learner = { reviewSchedule: { เขา: entry(3), เป็น: entry(4), เพื่อน: entry(5), เรา: entry(3) } };
    expect(isLessonMastered(lesson('1.0'), learner)).toBe(true);
    expect(lessonMasteryPercent(lesson('1.0', { contentSummary: summary(['เขา', 'ไม่มี']) }), learner)).toBe(50);
    expect(lessonMasteryPercent(lesson('1.0', { vocabulary: [] }), {})).toBe(100);
  });
});

describe('worksheet done', () => {
  it('needs as many stored submissions as the summary counts exercises, whatever their results', () => {
    const eleven = lesson('1.0', { contentSummary: summary([], 11) });
    const stored = Object.fromEntries(Array.from({ length: 11 }, (_, index) => [String(index + 1), submission]));
    expect(isWorksheetDone(eleven, stored)).toBe(true);
    expect(isWorksheetDone(eleven, { '1': submission })).toBe(false);
  });

  it('counts the non-note items of a lesson without a summary; an emptied lesson map counts none', () => {
    // The test lesson has a note and four exercises.
    const four = Object.fromEntries(['1', '2', '3', '4'].map((key) => [key, submission]));
    expect(isWorksheetDone(lesson('1.0'), four)).toBe(true);
    expect(isWorksheetDone(lesson('1.0'), {})).toBe(false);
  });
});
