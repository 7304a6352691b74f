import { validChoices, type OnboardingChoices } from '../../planning/plan';

/** The questionnaire's answers so far. Never the e-mail address or the password. */
export interface OnboardingData extends OnboardingChoices {
  /** The free note about the learner's life; "" once skipped. */
  learnerContext?: string;
  notificationsEnabled?: boolean;
}

/** Only the known fields with valid values, so nothing else is ever written or trusted. */
export function validOnboardingData(value: unknown): OnboardingData {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
  const record = value as Record<string, unknown>;
  const data: OnboardingData = validChoices(record);
  if (typeof record.learnerContext === 'string') data.learnerContext = record.learnerContext;
  if (typeof record.notificationsEnabled === 'boolean') data.notificationsEnabled = record.notificationsEnabled;
  return data;
}
