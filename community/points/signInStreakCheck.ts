import { learnerNumber, learnerText, type LearnerFields } from '../../learner';
import { isStreakBroken, streakDays } from './streakRules';

export interface BrokenStreak {
  uid: string;
  /** The streak that was lost; the stored value stays until the next award resets it. */
  streak: number;
  lastActivityDate: string;
}

/**
 * Run once the learner's profile has loaded after sign-in: finds a streak of more than one day
 * that was lost since the last visit. The post to the shame wall joins the leaderboard; until
 * then the finding is logged.
 */
export function checkStreakOnSignIn(uid: string, profile: LearnerFields, now: Date = new Date()): BrokenStreak | null {
  if (!isStreakBroken(profile, streakDays(now))) return null;
  const broken = { uid, streak: learnerNumber(profile, 'currentStreak'), lastActivityDate: learnerText(profile, 'lastActivityDate') };
  console.info('[Points] Streak broken since the last visit:', broken);
  return broken;
}
