// The learner document fields that finishing the questionnaire writes.
import { Timestamp, type CloudUser } from '../../cloud';
import type { OnboardingFields } from '../../learner';
import { summarizeLearnerPlan, validChoices, type Level } from '../../planning/plan';
import type { OnboardingData } from './onboardingData';
import { countedAnswers } from './steps';

/** The permission as the learner document records it. */
export type PermissionStatus = 'granted' | 'denied' | 'prompt' | 'unknown';

const storedLevel = (level: Level | undefined): Level => (level === undefined || level === 'none' ? 'beginner' : level);

/**
 * Reminders: this web view cannot receive push messages, so no device token is ever registered
 * and reminders stay off; what the learner was asked and answered is recorded.
 */
function reminderFields(allowed: boolean, permission: PermissionStatus, now: Date): OnboardingFields {
  if (!allowed) return { notificationsEnabled: false, notificationPermissionStatus: 'unknown' };
  return { notificationsEnabled: false, notificationPermissionStatus: permission, notificationLastPromptedAt: Timestamp.fromDate(now) };
}

export function onboardingProfileFields(data: OnboardingData, user: CloudUser, permission: PermissionStatus, now: Date): OnboardingFields {
  const onboardingChoices = validChoices(countedAnswers(data) as Record<string, unknown>);
  const names = (user.displayName ?? '').trim().split(/\s+/).filter(Boolean);
  const context = data.learnerContext?.trim() ?? '';
  return {
    firstName: names[0] ?? '',
    lastName: names.slice(1).join(' '),
    speakingLevel: storedLevel(onboardingChoices.speakingLevel),
    readingLevel: storedLevel(onboardingChoices.readingLevel),
    learningGoal: onboardingChoices.learningGoal ?? 'personal',
    ...(context ? { learnerPersonalContext: context } : {}),
    ...reminderFields(data.notificationsEnabled === true, permission, now),
    hasCompletedOnboardingV2: true,
    onboardingChoices,
    onboardingPlan: summarizeLearnerPlan({ onboardingChoices }, now),
  };
}
