import { describe, expect, it } from 'vitest';
import { BUILDING_KEYFRAMES, buildingPercent } from './building';

describe('building animation', () => {
  it('passes through every keyframe', () => {
    for (const [time, percent] of BUILDING_KEYFRAMES) expect(buildingPercent(time)).toBeCloseTo(percent, 9);
  });

  it('eases in and out between keyframes', () => {
    // 500 → 1600 ms goes 5 → 24 %: a quarter of the way in is 2 × 0.25² = 1/8 of the rise.
    expect(buildingPercent(775)).toBeCloseTo(5 + 19 / 8, 9);
    expect(buildingPercent(1050)).toBeCloseTo(14.5, 9);
    expect(buildingPercent(1325)).toBeCloseTo(24 - 19 / 8, 9);
  });

  it('holds at the ends and never goes back', () => {
    expect(buildingPercent(-100)).toBe(0);
    expect(buildingPercent(9000)).toBe(100);
    let last = 0;
    for (let ms = 0; ms <= 7500; ms += 25) {
      const percent = buildingPercent(ms);
      expect(percent).toBeGreaterThanOrEqual(last);
      last = percent;
    }
  });
});
