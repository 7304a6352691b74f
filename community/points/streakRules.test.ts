// Calendar arithmetic is checked in a zone with clock changes.
process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import { dayKey } from '../../cloud';
import { isStreakBroken, nextStreak, shiftDays, streakBonus, streakDays } from './streakRules';
import { clampMultiplier, effectiveWeeklyMultiplier } from './weeklyMultiplier';

describe('streak bonus', () => {
  it.each([
    [1, 5], [2, 10], [3, 20], [4, 25], [5, 30], [6, 35], [7, 35], [8, 40], [10, 50],
    [14, 60], [15, 65], [20, 75], [30, 85], [45, 95], [60, 100], [90, 100], [365, 100],
  ])('streak %i earns %i', (streak, bonus) => {
    expect(streakBonus(streak)).toBe(bonus);
  });

  it('gives nothing for no streak', () => {
    expect([0, -3, Number.NaN].map(streakBonus)).toEqual([0, 0, 0]);
  });
});

describe('local calendar days', () => {
  it('runs in a zone with clock changes', () => {
    // Summer time started on 30 March 2025: that day had 23 hours.
    expect(new Date(2025, 2, 29, 12).getTimezoneOffset()).toBe(-60);
    expect(new Date(2025, 2, 31, 12).getTimezoneOffset()).toBe(-120);
  });

  it.each([
    ['just after midnight following the short day', new Date(2025, 2, 31, 0, 30), '2025-03-30', '2025-03-29'],
    ['just after midnight following the long day', new Date(2025, 9, 27, 0, 15), '2025-10-26', '2025-10-25'],
    ['late on the long day', new Date(2025, 9, 26, 23, 45), '2025-10-25', '2025-10-24'],
    ['the first of a month', new Date(2025, 4, 1, 8), '2025-04-30', '2025-04-29'],
    ['the first of March in a leap year', new Date(2024, 2, 1, 0, 5), '2024-02-29', '2024-02-28'],
    ['New Year', new Date(2026, 0, 1, 23, 59), '2025-12-31', '2025-12-30'],
  ])('%s', (_, now, yesterday, dayBeforeYesterday) => {
    expect(streakDays(now)).toEqual({ today: dayKey(now), yesterday, dayBeforeYesterday });
  });

  it('moves forward too', () => {
    expect(dayKey(shiftDays(new Date(2025, 1, 28, 23), 1))).toBe('2025-03-01');
  });
});

describe('streak steps', () => {
  const days = streakDays(new Date(2025, 2, 31, 0, 30));
  it.each([
    ['a first award', {}, { streak: 1, bonus: 5, freezeUsed: false, freezeDate: null }],
    ['an award yesterday', { lastActivityDate: '2025-03-30', currentStreak: 9 }, { streak: 10, bonus: 50, freezeUsed: false, freezeDate: null }],
    [
      'one missed day with a freeze',
      { lastActivityDate: '2025-03-29', currentStreak: 9, streakFreeze: true },
      { streak: 10, bonus: 50, freezeUsed: true, freezeDate: '2025-03-30' },
    ],
    ['one missed day without a freeze', { lastActivityDate: '2025-03-29', currentStreak: 9 }, { streak: 1, bonus: 5, freezeUsed: false, freezeDate: null }],
    ['two missed days with a freeze', { lastActivityDate: '2025-03-28', currentStreak: 9, streakFreeze: true }, { streak: 1, bonus: 5, freezeUsed: false, freezeDate: null }],
    ['a week ago with streak 1', { lastActivityDate: '2025-03-24', currentStreak: 1 }, { streak: 1, bonus: 5, freezeUsed: false, freezeDate: null }],
    ['a streak ended by another learner', { lastActivityDate: '2025-03-27', currentStreak: 0 }, { streak: 1, bonus: 5, freezeUsed: false, freezeDate: null }],
  ])('%s', (_, learner, step) => {
    expect(nextStreak(learner, days)).toEqual(step);
  });

  it('leaves the streak alone on a second award the same day', () => {
    expect(nextStreak({ lastActivityDate: '2025-03-31', currentStreak: 4 }, days)).toBeNull();
  });

  it.each([
    [{ lastActivityDate: '2025-03-29', currentStreak: 5 }, true],
    [{ lastActivityDate: '2025-03-29', currentStreak: 5, streakFreeze: true }, false],
    [{ lastActivityDate: '2025-03-20', currentStreak: 5, streakFreeze: true }, true],
    [{ lastActivityDate: '2025-03-30', currentStreak: 5 }, false],
    [{ lastActivityDate: '2025-03-31', currentStreak: 5 }, false],
    [{ lastActivityDate: '2025-03-20', currentStreak: 1 }, false],
    [{ currentStreak: 5 }, false],
  ])('finds a broken streak in %o: %s', (learner, broken) => {
    expect(isStreakBroken(learner, days)).toBe(broken);
  });
});

describe('weekly multiplier', () => {
  it.each([
    [0.55, 0.6], [0.04, 0.1], [0.5, 0.5], [3, 1], [Number.NaN, 1], [Number.POSITIVE_INFINITY, 1],
  ])('clamps %d to %d', (value, clamped) => {
    expect(clampMultiplier(value)).toBe(clamped);
  });

  const today = '2025-06-18';
  it.each([
    ['no multiplier', {}, 1],
    ['a wheel result today, above 1', { wheelSpinDate: today, weeklyPointsMultiplier: 2 }, 2],
    ['a wheel result today, unrounded', { wheelSpinDate: today, weeklyPointsMultiplier: 0.25, manualWeeklyPointsMultiplier: 0.8 }, 0.25],
    ['a wheel result of yesterday', { wheelSpinDate: '2025-06-17', weeklyPointsMultiplier: 2 }, 1],
    ['a wheel result of yesterday with a baseline', { wheelSpinDate: '2025-06-17', weeklyPointsMultiplier: 2, manualWeeklyPointsMultiplier: 0.5 }, 0.5],
    ['a baseline above 1', { manualWeeklyPointsMultiplier: 4 }, 1],
    ['a stored value below 1', { weeklyPointsMultiplier: 0.3 }, 0.3],
    ['a stored value rounded', { weeklyPointsMultiplier: 0.26 }, 0.3],
  ])('%s', (_, learner, multiplier) => {
    expect(effectiveWeeklyMultiplier(learner, today)).toBe(multiplier);
  });
});
