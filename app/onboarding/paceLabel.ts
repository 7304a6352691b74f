import { parsePace } from '../../planning/plan';

type Translate = (key: string, values?: Record<string, string | number>) => string;

/** A pace spelled out in the interface language: weeks, years (and months), or months. */
export function paceLabel(pace: string, t: Translate): string {
  const parsed = parsePace(pace);
  if (!parsed) return t('onboardingV2PaceNoTimeframe');
  const { amount, unit } = parsed;
  if (unit === 'weeks') return amount === 1 ? t('onboardingV2PaceOneWeek') : t('onboardingV2PaceWeeks', { weeks: amount });
  if (unit === 'months') return t('onboardingV2PaceMonths', { months: amount });
  const years = Math.floor(amount);
  const months = Math.round((amount - years) * 12);
  const yearText = years === 1 ? t('onboardingV2PaceOneYear') : t('onboardingV2PaceYears', { years });
  if (months === 0) return yearText;
  if (years === 0) return t('onboardingV2PaceMonths', { months });
  return t('onboardingV2PaceYearsAndMonths', { years: yearText, months: t('onboardingV2PaceMonths', { months }) });
}
