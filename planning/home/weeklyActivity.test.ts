import { describe, expect, it } from 'vitest';
import { weeklyActivity } from './weeklyActivity';

describe('the weeks of activity', () => {
  it('puts three weeks of points after five empty slots, shaded against the best week', () => {
    expect(weeklyActivity({ '2026-48': 100, '2026-50': 20, '2026-49': 60 })).toEqual([
      null, null, null, null, null,
      { week: '48', points: 100, level: 4 },
      { week: '49', points: 60, level: 3 },
      { week: '50', points: 20, level: 1 },
    ]);
  });

  it('keeps the eight most recent weeks, across a year, and shades a week without points as none', () => {
    const points = Object.fromEntries(['2025-49', '2025-50', '2025-51', '2025-52', '2026-01', '2026-02', '2026-03', '2026-04', '2026-05'].map((id, i) => [id, i * 10]));
    const weeks = weeklyActivity(points);
    expect(weeks.map((week) => week?.week)).toEqual(['50', '51', '52', '01', '02', '03', '04', '05']);
    expect(weeks[0]).toEqual({ week: '50', points: 10, level: 1 });
    expect(weeklyActivity({ '2026-01': 0 }).at(-1)).toEqual({ week: '01', points: 0, level: 0 });
  });
});
