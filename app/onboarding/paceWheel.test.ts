import { describe, expect, it } from 'vitest';
import { indexAtOffset, releaseVelocity, restingIndex } from './paceWheel';
import { paceLabel } from './paceLabel';
import { fillPlaceholders } from '../../base/i18n/translate';
import english from '../../base/strings/en.json';

const strings: Record<string, string> = { ...english.core, ...english.onboarding };
const t = (key: string, values?: Record<string, string | number>) => fillPlaceholders(strings[key] ?? key, values);

describe('pace wheel motion', () => {
  const SPACING = 60;
  const COUNT = 22;

  it('settles on the nearest position, inside the wheel', () => {
    expect(indexAtOffset(89, SPACING, COUNT)).toBe(1);
    expect(indexAtOffset(91, SPACING, COUNT)).toBe(2);
    expect(indexAtOffset(-500, SPACING, COUNT)).toBe(0);
    expect(indexAtOffset(5000, SPACING, COUNT)).toBe(21);
  });

  it('glides on after a quick release and stops at once after a slow one', () => {
    expect(restingIndex(120, 0, SPACING, COUNT)).toBe(2);
    // 1.5 px/ms for 320 ms is 480 px: eight positions further.
    expect(restingIndex(120, 1.5, SPACING, COUNT)).toBe(10);
    expect(restingIndex(120, -1.5, SPACING, COUNT)).toBe(0);
  });

  it('measures the speed over the last tenth of a second only', () => {
    expect(releaseVelocity([[0, 0], [50, 30], [100, 60]])).toBeCloseTo(0.6);
    // Held still for 300 ms before letting go: no glide.
    expect(releaseVelocity([[0, 0], [50, 100], [350, 100]])).toBe(0);
    expect(releaseVelocity([[0, 10]])).toBe(0);
  });
});

describe('pace labels', () => {
  it.each([
    ['1w', '1 week'],
    ['3w', '3 weeks'],
    ['6', '6 months'],
    ['1.5y', '1 year 6 months'],
    ['2y', '2 years'],
    ['2.5y', '2 years 6 months'],
    ['1y', '1 year'],
    ['none', "I don't have a timeframe"],
  ])('%s reads "%s"', (pace, label) => {
    expect(paceLabel(pace, t)).toBe(label);
  });
});
