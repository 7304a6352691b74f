import { validPace, type OnboardingChoices } from './choices';

export interface PaceOption {
  readonly value: string;
  /** Drawn as a long tick on the wheel. */
  readonly major: boolean;
}

/** The pace wheel's values in order; "none" is offered beside the wheel. */
export const PACE_OPTIONS: readonly PaceOption[] = [
  ['1w', true], ['2w', false], ['3w', false], ['4w', true], ['5w', false], ['6w', false],
  ['3', true], ['4', false], ['5', false], ['6', true], ['7', false], ['8', false], ['9', false],
  ['10', false], ['11', false], ['12', true], ['1.5y', false], ['2y', true], ['2.5y', false],
  ['3y', false], ['5y', true], ['10y', true],
].map(([value, major]) => ({ value: value as string, major: major as boolean }));

export const NO_TIMEFRAME = 'none';
const FALLBACK_PACE = '6';

type PaceUnit = 'weeks' | 'years' | 'months';

/** The number and unit of a pace; null for "none", blanks and anything unparsable. */
export function parsePace(pace: unknown): { amount: number; unit: PaceUnit } | null {
  const text = validPace(pace);
  if (text === undefined || text === NO_TIMEFRAME) return null;
  const unit: PaceUnit = text.endsWith('w') ? 'weeks' : text.endsWith('y') ? 'years' : 'months';
  const amount = Number(unit === 'months' ? text : text.slice(0, -1));
  return Number.isFinite(amount) ? { amount, unit } : null;
}

/** Months of a pace (a week is 7/30 of a month); null when there is no time frame. */
export function paceToMonths(pace: unknown): number | null {
  const parsed = parsePace(pace);
  if (!parsed) return null;
  if (parsed.unit === 'weeks') return (parsed.amount * 7) / 30;
  if (parsed.unit === 'years') return parsed.amount * 12;
  return parsed.amount;
}

/** Months of a wheel position, counting a week as a quarter month so the weeks stay evenly spaced. */
function wheelMonths(value: string): number {
  const parsed = parsePace(value)!;
  if (parsed.unit === 'weeks') return parsed.amount / 4;
  return parsed.unit === 'years' ? parsed.amount * 12 : parsed.amount;
}

const GOAL_MONTHS = { survival: 2, personal: 4, fluent: 8, expert: 12 } as const;
const LEVEL_ADJUSTMENT: Partial<Record<string, number>> = { beginner: -0.5, intermediate: -1.5, expert: -3 };

/** The pace the wheel suggests for the answers so far: the offered value nearest in months. */
export function recommendedPace(choices: OnboardingChoices): string {
  let months: number = choices.learningGoal ? GOAL_MONTHS[choices.learningGoal] : 6;
  months += LEVEL_ADJUSTMENT[choices.speakingLevel ?? ''] ?? 0;
  months += LEVEL_ADJUSTMENT[choices.readingLevel ?? ''] ?? 0;
  if (choices.writingInterest === 'invested') months += 1;
  if (choices.reason === 'visiting') months *= 0.75;
  if (choices.reason === 'living' || choices.reason === 'dating') months *= 1.1;
  months = Math.max(0.5, months);

  let best = PACE_OPTIONS[0]!.value;
  for (const option of PACE_OPTIONS) {
    // Strictly nearer only, so that a tie keeps the earlier value.
    if (Math.abs(wheelMonths(option.value) - months) < Math.abs(wheelMonths(best) - months)) best = option.value;
  }
  return best;
}

/** Where the wheel opens: the learner's own choice, else the recommendation, else six months. */
export function initialWheelPace(choices: OnboardingChoices): string {
  const offered = (value: string | undefined) => PACE_OPTIONS.some((option) => option.value === value);
  if (choices.pace !== NO_TIMEFRAME && offered(choices.pace)) return choices.pace!;
  const recommended = recommendedPace(choices);
  return offered(recommended) ? recommended : FALLBACK_PACE;
}
