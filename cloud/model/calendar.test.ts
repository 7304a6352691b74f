import { describe, expect, it } from 'vitest';
import { dayKey, nextWeekId, previousWeekId, weekId } from './calendar';

const local = (y: number, m: number, d: number, h = 12) => new Date(y, m - 1, d, h);

describe('calendar keys', () => {
  it('writes the local date zero-padded', () => {
    expect(dayKey(local(2025, 3, 7, 0))).toBe('2025-03-07');
    expect(dayKey(local(2025, 12, 31, 23))).toBe('2025-12-31');
  });

  it.each([
    [local(2021, 1, 3), '2020-53'],
    [local(2024, 12, 30), '2025-01'],
    [local(2027, 1, 3), '2026-53'],
    [local(2022, 1, 1), '2021-52'],
    [local(2026, 1, 1), '2026-01'],
    [local(2025, 6, 15), '2025-24'],
    [local(2025, 6, 16), '2025-25'],
    [local(2025, 6, 22, 23), '2025-25'],
  ])('%s is in week %s', (date, expected) => {
    expect(weekId(date)).toBe(expected);
  });

  it('counts a Sunday in the week that began the Monday before', () => {
    expect(weekId(local(2025, 1, 12))).toBe(weekId(local(2025, 1, 6)));
    expect(weekId(local(2025, 1, 13))).not.toBe(weekId(local(2025, 1, 12)));
  });

  it('steps to the previous and next weeks across year ends', () => {
    expect(previousWeekId(local(2025, 1, 1))).toBe('2024-52');
    expect(nextWeekId(local(2020, 12, 28))).toBe('2021-01');
    expect(previousWeekId(local(2021, 1, 4))).toBe('2020-53');
  });
});
