// The fixed curves the ability estimate is built from: pure numbers in, numbers out.

export const CEFR_LEVELS = ['A0', 'A1', 'A2', 'B1', 'B2', 'C1', 'C2'] as const;
export type CefrLevel = (typeof CEFR_LEVELS)[number];
export type SubLevel = 'low' | 'mid' | 'high';

/** Each level's band of the numeric score, both ends included. */
const CEFR_BANDS: ReadonlyArray<{ level: CefrLevel; min: number; max: number }> = [
  { level: 'A0', min: 0, max: 8 },
  { level: 'A1', min: 9, max: 20 },
  { level: 'A2', min: 21, max: 35 },
  { level: 'B1', min: 36, max: 50 },
  { level: 'B2', min: 51, max: 67 },
  { level: 'C1', min: 68, max: 84 },
  { level: 'C2', min: 85, max: 100 },
];

export const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

/** Grows quickly at first and ever more slowly: k × ln(1 + x), nothing for x ≤ 0. */
export const boost = (k: number, x: number) => k * Math.log(1 + Math.max(x, 0));

/** How much of a word a streak says the learner knows. */
export function streakWeight(streak: number): number {
  if (streak >= 7) return 1;
  const weights: Record<number, number> = { 6: 0.93, 5: 0.86, 4: 0.76, 3: 0.64, 2: 0.48, 1: 0.3 };
  return weights[streak] ?? 0.12;
}

/** A known-word count as a score out of 100. */
export function wordsToScore(words: number): number {
  const n = Math.max(0, words);
  let score: number;
  if (n >= 10_000) score = clamp(85 + (n - 10_000) / 1000, 85, 100);
  else if (n >= 6500) score = 68 + ((n - 6500) / 3500) * 16;
  else if (n >= 3500) score = 51 + ((n - 3500) / 3000) * 16;
  else if (n >= 1800) score = 36 + ((n - 1800) / 1700) * 14;
  else if (n >= 800) score = 21 + ((n - 800) / 1000) * 14;
  else if (n >= 150) score = 9 + ((n - 150) / 650) * 11;
  else score = (n / 150) * 8;
  return Math.round(score);
}

export function speakingLevelBonus(level: string): number {
  return ({ expert: 8, advanced: 6, intermediate: 3 } as Record<string, number>)[level] ?? 0;
}

/** Level 1–5 of a skill score; speaking and listening are banded more strictly than the script skills. */
export function descriptionLevel(score: number, skill: 'speaking' | 'listening' | 'reading' | 'writing'): number {
  const limits = skill === 'speaking' || skill === 'listening' ? [25, 45, 65, 85] : [20, 40, 60, 80];
  const below = limits.findIndex((limit) => score < limit);
  return below === -1 ? 5 : below + 1;
}

/** The level whose band holds the score, and its third of that band. */
export function cefrOf(numericScore: number): { level: CefrLevel; subLevel: SubLevel } {
  const band = CEFR_BANDS.find(({ max }) => numericScore <= max) ?? CEFR_BANDS[CEFR_BANDS.length - 1]!;
  const width = band.max - band.min;
  const into = numericScore - band.min;
  const subLevel: SubLevel = into > (2 * width) / 3 ? 'high' : into > width / 3 ? 'mid' : 'low';
  return { level: band.level, subLevel };
}

export function isCefrLevel(value: unknown): value is CefrLevel {
  return (CEFR_LEVELS as readonly unknown[]).includes(value);
}
