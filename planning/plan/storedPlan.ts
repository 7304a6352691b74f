// The plan summary written into the learner document when onboarding finished. Later
// computations read only its target months and daily minutes.

export interface StoredPlanFigures {
  targetMonths: number | null;
  dailyMinutes: number | null;
}

const finiteNumber = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : null);

export function readStoredPlan(learner: Readonly<Record<string, unknown>>): StoredPlanFigures {
  const plan = learner.onboardingPlan;
  if (typeof plan !== 'object' || plan === null) return { targetMonths: null, dailyMinutes: null };
  const { targetMonths, dailyMinutes } = plan as Record<string, unknown>;
  return { targetMonths: finiteNumber(targetMonths), dailyMinutes: finiteNumber(dailyMinutes) };
}
