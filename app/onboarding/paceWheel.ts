// The pace wheel's motion: positions are evenly spaced; a released drag glides on with its
// speed and settles on the nearest position.

/** How far a release glides: the pointer's speed (px/ms) times this many milliseconds. */
export const GLIDE_MS = 320;

export const clampIndex = (index: number, count: number) => Math.min(count - 1, Math.max(0, index));

/** The position nearest to a scroll offset (px from the first position). */
export function indexAtOffset(offset: number, spacing: number, count: number): number {
  return clampIndex(Math.round(offset / spacing), count);
}

/** Where a drag released at `offset` with `velocity` (px/ms, positive towards later values) comes to rest. */
export function restingIndex(offset: number, velocity: number, spacing: number, count: number): number {
  return indexAtOffset(offset + velocity * GLIDE_MS, spacing, count);
}

/**
 * The pointer's speed over its recent samples, so that a pause before release means no glide.
 * Samples are (time ms, offset px), oldest first; only the last `windowMs` count.
 */
export function releaseVelocity(samples: ReadonlyArray<readonly [number, number]>, windowMs = 100): number {
  if (samples.length < 2) return 0;
  const [lastTime, lastOffset] = samples[samples.length - 1]!;
  const recent = samples.filter(([time]) => lastTime - time <= windowMs);
  const [firstTime, firstOffset] = recent[0]!;
  return lastTime === firstTime ? 0 : (lastOffset - firstOffset) / (lastTime - firstTime);
}
