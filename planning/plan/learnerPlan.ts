import { onboardingPlanFigures, type LearnerFields } from '../../learner';
import { TASK_CATEGORIES, type FocusWeights, type TaskCategory } from './categories';
import { readOnboardingChoices, type Level, type OnboardingChoices } from './choices';
import { paceToMonths } from './pace';

export const TIME_BUDGETS = [15, 30, 60, 90] as const;
export type TimeBudget = (typeof TIME_BUDGETS)[number];
export type Intensity = 'light' | 'steady' | 'serious' | 'intensive';

export const INTENSITY: Readonly<Record<TimeBudget, Intensity>> = { 15: 'light', 30: 'steady', 60: 'serious', 90: 'intensive' };

export interface Baseline {
  speakingScore: number;
  listeningScore: number;
  readingScore: number;
  writingScore: number;
  estimatedKnownWords: number;
}

export interface LearnerPlan {
  choices: OnboardingChoices;
  targetMonths: number | null;
  targetDays: number | null;
  dailyMinutes: TimeBudget;
  recommendedTimeBudget: TimeBudget;
  intensity: Intensity;
  wantsThaiScript: boolean;
  avoidsThaiScript: boolean;
  startsWithAlphabet: boolean;
  allowsStories: boolean;
  focusWeights: FocusWeights;
  blockedTaskCategories: TaskCategory[];
  recommendedTaskCategories: TaskCategory[];
  baseline: Baseline;
  rationale: string[];
}

/** Any minute count as one of the four budgets. */
export function roundToBudget(minutes: number): TimeBudget {
  if (minutes <= 20) return 15;
  if (minutes <= 45) return 30;
  if (minutes <= 75) return 60;
  return 90;
}

interface ScriptFlags {
  wantsThaiScript: boolean;
  avoidsThaiScript: boolean;
  startsWithAlphabet: boolean;
  allowsStories: boolean;
}

function scriptFlags(choices: OnboardingChoices): ScriptFlags {
  const reading = choices.readingLevel ?? 'beginner';
  const reads = reading === 'intermediate' || reading === 'advanced' || reading === 'expert';
  const goal = choices.learningGoal;
  const avoidsThaiScript = choices.writingInterest === 'skip';
  const wantsThaiScript =
    !avoidsThaiScript &&
    (choices.writingInterest === 'invested' ||
      reads ||
      goal === 'fluent' ||
      goal === 'expert' ||
      (choices.writingInterest === undefined && choices.reason !== 'visiting'));
  return {
    avoidsThaiScript,
    wantsThaiScript,
    startsWithAlphabet: wantsThaiScript && (reading === 'none' || reading === 'beginner'),
    allowsStories: !avoidsThaiScript && reads,
  };
}

function timeframeScore(choices: OnboardingChoices, months: number): number {
  const survival = choices.learningGoal === 'survival';
  if (months <= 0.5) return survival || choices.reason === 'visiting' ? -4 : -1;
  if (months <= 1.5) return survival ? -3 : -1;
  if (months <= 3) return survival ? 0 : 1;
  if (months <= 6) return 2;
  if (months >= 24) return -2;
  if (months >= 12) return -1;
  return 0;
}

const GOAL_SCORE = { survival: -3, personal: -1, fluent: 2, expert: 4 } as const;

function dailyBudget(
  choices: OnboardingChoices,
  targetMonths: number | null,
  storedMinutes: number | null,
): { minutes: TimeBudget; reason: string } {
  const goal = choices.learningGoal ?? 'personal';
  const reason = choices.reason ?? 'other';
  if (targetMonths !== null) {
    if (goal === 'expert' && targetMonths <= 6) return { minutes: 90, reason: 'expert-track target inside six months' };
    if (goal === 'fluent' && targetMonths <= 6) return { minutes: 90, reason: 'fluency target inside six months' };
    if (goal === 'survival' && reason === 'visiting' && targetMonths <= 1.5) return { minutes: 15, reason: 'short-trip survival target' };
  }

  let score: number = GOAL_SCORE[goal];
  if (targetMonths !== null) score += timeframeScore(choices, targetMonths);
  if (reason === 'living' || reason === 'dating') score += 1;
  if (reason === 'visiting') score -= 2;
  if (choices.speakingLevel === 'none') score += 1;
  if (choices.writingInterest === 'invested') score += 1;
  if (choices.writingInterest === 'skip') score -= 1;

  const nothingAnswered = choices.reason === undefined && choices.learningGoal === undefined && choices.pace === undefined;
  if (nothingAnswered && storedMinutes !== null) return { minutes: roundToBudget(storedMinutes), reason: 'legacy stored onboarding plan' };

  const minutes: TimeBudget = score >= 5 ? 90 : score >= 2 ? 60 : score >= -1 ? 30 : 15;
  return { minutes, reason: `commitment score ${score}` };
}

const BASE_WEIGHTS: FocusWeights = {
  review: 1,
  flashcards: 1,
  worksheet: 0.8,
  listening_speaking: 0.8,
  test: 0.9,
  conversation: 0.8,
  writing: 0.3,
  reading: 0.2,
  stories: 0.2,
  culture: 0.6,
  alphabet: 0.2,
};

type WeightChanges = Partial<Record<TaskCategory, number>>;

function focusWeights(choices: OnboardingChoices, flags: ScriptFlags): FocusWeights {
  const weights: FocusWeights = { ...BASE_WEIGHTS };
  const add = (changes: WeightChanges) => {
    for (const [category, change] of Object.entries(changes) as [TaskCategory, number][]) {
      // Rounded to hundredths so that float noise cannot reorder equal weights.
      weights[category] = Math.max(0, Math.round((weights[category] + change) * 100) / 100);
    }
  };
  const { reason, learningGoal: goal } = choices;
  if (reason === 'visiting') add({ conversation: 1.2, culture: 0.8, flashcards: 0.5, stories: -0.4 });
  if (reason === 'living' || reason === 'dating') add({ conversation: 1, culture: 0.5 });
  if (reason === 'media') add({ culture: 1.3, listening_speaking: 0.7, stories: 0.6 });
  if (goal === 'survival') add({ conversation: 0.9, flashcards: 0.5, writing: -0.3, stories: -0.4 });
  if (goal === 'fluent') add({ conversation: 1, culture: 0.8, stories: 0.7 });
  if (goal === 'expert') add({ culture: 1, stories: 1, conversation: 0.6, worksheet: 0.5, test: 0.4 });
  if (flags.startsWithAlphabet) add({ alphabet: 1.8, reading: 0.7 });
  if (choices.writingInterest === 'invested') add({ writing: 1 });

  if (flags.avoidsThaiScript) Object.assign(weights, { writing: 0, reading: 0, stories: 0, alphabet: 0 });
  if (!flags.allowsStories) weights.stories = 0;
  if (!flags.wantsThaiScript) Object.assign(weights, { reading: 0, alphabet: 0 });
  return weights;
}

const LEVEL_BASELINE: Readonly<Record<Level, { speaking: number; reading: number; words: number }>> = {
  none: { speaking: 2, reading: 0, words: 20 },
  beginner: { speaking: 10, reading: 12, words: 120 },
  intermediate: { speaking: 38, reading: 46, words: 900 },
  advanced: { speaking: 62, reading: 66, words: 2400 },
  expert: { speaking: 74, reading: 80, words: 3800 },
};

function baseline(choices: OnboardingChoices): Baseline {
  const speakingLevel = choices.speakingLevel ?? 'beginner';
  const speaking = LEVEL_BASELINE[speakingLevel];
  const reading = LEVEL_BASELINE[choices.readingLevel ?? 'beginner'];
  return {
    speakingScore: speaking.speaking,
    listeningScore: speakingLevel === 'none' ? speaking.speaking : Math.min(100, speaking.speaking + 6),
    readingScore: reading.reading,
    writingScore: choices.writingInterest === 'skip' ? 0 : Math.max(0, reading.reading - 14),
    estimatedKnownWords: Math.max(speaking.words, Math.round(0.6 * reading.words)),
  };
}

/** The learner's plan, computed afresh from the document's answers (and its stored plan for older profiles). */
export function buildLearnerPlan(learner: LearnerFields): LearnerPlan {
  const choices = readOnboardingChoices(learner);
  const stored = onboardingPlanFigures(learner);
  const targetMonths = paceToMonths(choices.pace) ?? stored.targetMonths;
  const budget = dailyBudget(choices, targetMonths, stored.dailyMinutes);
  const flags = scriptFlags(choices);
  const weights = focusWeights(choices, flags);

  const rationale = [budget.reason];
  if (flags.avoidsThaiScript) rationale.push('Thai script explicitly deferred');
  if (flags.startsWithAlphabet) rationale.push('Thai script starts at alphabet level');
  if (flags.allowsStories) rationale.push('Thai reading level supports story tasks');

  return {
    choices,
    targetMonths,
    targetDays: targetMonths === null ? null : Math.round(30 * targetMonths),
    dailyMinutes: budget.minutes,
    recommendedTimeBudget: budget.minutes,
    intensity: INTENSITY[budget.minutes],
    ...flags,
    focusWeights: weights,
    blockedTaskCategories: TASK_CATEGORIES.filter((category) => weights[category] === 0),
    // A stable sort keeps the category order among equal weights.
    recommendedTaskCategories: TASK_CATEGORIES.filter((category) => weights[category] > 0).sort((a, b) => weights[b] - weights[a]),
    baseline: baseline(choices),
    rationale,
  };
}

/** The daily budget today's plan starts from. */
export function recommendedTimeBudget(learner: LearnerFields): TimeBudget {
  return buildLearnerPlan(learner).recommendedTimeBudget;
}
