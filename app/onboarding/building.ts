// The "building your plan" animation: a percentage that follows fixed keyframes.

/** (time in ms, percent) */
export const BUILDING_KEYFRAMES: ReadonlyArray<readonly [number, number]> = [
  [0, 0],
  [500, 5],
  [1600, 24],
  [2250, 27],
  [3550, 52],
  [4200, 56],
  [5500, 82],
  [6150, 86],
  [7400, 100],
];

/** The checklist lines tick at these percentages. */
export const BUILDING_CHECKS = [24, 52, 82, 100] as const;

/** The step moves on this long after it started. */
export const BUILDING_DURATION_MS = 8700;

const easeInOutQuad = (t: number) => (t < 0.5 ? 2 * t * t : 1 - (-2 * t + 2) ** 2 / 2);

/** The percentage shown at a time since the animation started, eased between keyframes. */
export function buildingPercent(elapsedMs: number): number {
  const [first] = BUILDING_KEYFRAMES;
  if (elapsedMs <= first![0]) return first![1];
  for (let index = 1; index < BUILDING_KEYFRAMES.length; index++) {
    const [endTime, endPercent] = BUILDING_KEYFRAMES[index]!;
    if (elapsedMs < endTime) {
      const [startTime, startPercent] = BUILDING_KEYFRAMES[index - 1]!;
      const t = (elapsedMs - startTime) / (endTime - startTime);
      return startPercent + (endPercent - startPercent) * easeInOutQuad(t);
    }
  }
  return BUILDING_KEYFRAMES[BUILDING_KEYFRAMES.length - 1]![1];
}
