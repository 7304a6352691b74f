import { describe, expect, it } from 'vitest';
import {
  customLessonThreshold,
  learnerNumber,
  learnerText,
  onboardingAnswers,
  onboardingPlanFigures,
  reviewSchedule,
  starredWords,
  testRetakes,
  testScores,
  unitTestScores,
  unlockedThemes,
  weekPoints,
  weeklyPoints,
  worksheetProgress,
} from './learnerDocument';

describe('learner document readers', () => {
  it('read numbers and texts, and anything else as 0 or ""', () => {
    const learner = { totalPoints: 40, currentStreak: Number.NaN, lastActivityDate: '2025-06-18', longestStreak: '9', firstName: 3 };
    expect([learnerNumber(learner, 'totalPoints'), learnerNumber(learner, 'currentStreak'), learnerNumber(learner, 'longestStreak')]).toEqual([40, 0, 0]);
    expect([learnerText(learner, 'lastActivityDate'), learnerText(learner, 'firstName'), learnerText(learner, 'absent')]).toEqual(['2025-06-18', '', '']);
  });

  it('keep only the entries of a map that fit, and read a map that is not one as empty', () => {
    const learner = {
      weeklyPoints: { '2025-24': 30, '2025-25': 'x', '2025-26': Infinity },
      testScores: { '1.3': 0, '2.7': 85, 'custom-1': null },
      testRetakes: { '1.3': true, '2.7': 'yes' },
    };
    expect(weeklyPoints(learner)).toEqual({ '2025-24': 30 });
    expect([weekPoints(learner, '2025-24'), weekPoints(learner, '2025-25'), weekPoints({}, '2025-24')]).toEqual([30, 0, 0]);
    expect(testScores(learner)).toEqual({ '1.3': 0, '2.7': 85 });
    expect(testRetakes(learner)).toEqual({ '1.3': true });
    for (const broken of [null, 'x', [1, 2], 7]) {
      expect(testScores({ testScores: broken })).toEqual({});
      expect(worksheetProgress({ worksheetProgress: broken })).toEqual({});
    }
  });

  it('read unit results with their counts, a result without a score being none', () => {
    expect(
      unitTestScores({
        unitTestScores: {
          '1': { score: 92, datePassed: '2025-06-01', isPlacementTest: true, totalQuestions: 25, correctAnswers: 23 },
          '2': { score: 80 },
          '3': { datePassed: '2025-06-02' },
        },
      }),
    ).toEqual({
      '1': { score: 92, datePassed: '2025-06-01', isPlacementTest: true, totalQuestions: 25, correctAnswers: 23 },
      '2': { score: 80, datePassed: '', isPlacementTest: false, totalQuestions: 0, correctAnswers: 0 },
    });
  });

  it('read worksheet submissions per lesson and position, keeping an emptied lesson', () => {
    expect(
      worksheetProgress({
        worksheetProgress: {
          '1.3': { '2': { type: 'MATCHING', results: [true, false, 'x'] }, '4': { results: [true] } },
          '2.7': {},
          '3.1': 'broken',
        },
      }),
    ).toEqual({ '1.3': { '2': { type: 'MATCHING', results: [true, false] } }, '2.7': {} });
  });

  it('read the review schedule with whole streaks of at least 0 and a due time or null', () => {
    expect(
      reviewSchedule({
        reviewSchedule: {
          น้ำ: { lessonId: '1.3', streak: 2, dueAt: 1_750_000_000 },
          ไฟ: { lessonId: '2.7', streak: 9, dueAt: null },
          ข้าว: { streak: -3.5, dueAt: 'soon' },
          ผิด: 4,
        },
      }),
    ).toEqual({
      น้ำ: { lessonId: '1.3', streak: 2, dueAt: 1_750_000_000 },
      ไฟ: { lessonId: '2.7', streak: 9, dueAt: null },
      ข้าว: { lessonId: '', streak: 0, dueAt: null },
    });
  });

  it('read starred words and unlocked accents, telling no list from an empty one', () => {
    expect(starredWords({ starredWords: ['น้ำ', 3, 'ไฟ'] })).toEqual(['น้ำ', 'ไฟ']);
    expect(starredWords({})).toEqual([]);
    expect(unlockedThemes({ unlockedThemes: ['orange', 7, 'teal'] })).toEqual(['orange', 'teal']);
    expect(unlockedThemes({ unlockedThemes: [] })).toEqual([]);
    expect(unlockedThemes({})).toBeNull();
  });

  it('read the personal-lesson threshold, 15 unless a positive whole number is stored', () => {
    expect(customLessonThreshold({ customLessonThreshold: 5 })).toBe(5);
    for (const stored of [undefined, 0, -5, 7.5, '10', null]) expect(customLessonThreshold({ customLessonThreshold: stored })).toBe(15);
  });

  it('read the onboarding answers from their object, or from an older document itself, and the plan figures', () => {
    const older = { learningGoal: 'expert', speakingLevel: 'beginner' };
    expect(onboardingAnswers({ onboardingChoices: { learningGoal: 'personal' }, learningGoal: 'expert' })).toEqual({ learningGoal: 'personal' });
    expect(onboardingAnswers(older)).toBe(older);
    expect(onboardingPlanFigures({ onboardingPlan: { targetMonths: 12, dailyMinutes: 'x' } })).toEqual({ targetMonths: 12, dailyMinutes: null });
    expect(onboardingPlanFigures({ onboardingPlan: 'broken' })).toEqual({ targetMonths: null, dailyMinutes: null });
  });
});
