import type { Random } from '../worksheet/shuffle';

/** A repeatable stream of numbers in [0, 1) from a seed (mulberry32): one attempt, one seed. */
export function seededRandom(seed: number): Random {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A fresh seed for a new attempt. */
export function newAttemptSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0]!;
}
