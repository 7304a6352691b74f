import type { WorksheetSubmission } from '../../learner';
import type { DisplayedItem } from './displayedWorksheet';
import { isExercise, partCount } from './grading';

export interface ScoreSummary {
  correct: number;
  total: number;
  /** Rounded to a whole number; 0 when there is nothing to count. */
  percent: number;
}

/** The score over the checked exercises, the review item left out; null until one is checked. */
export function scoreSummary(items: readonly DisplayedItem[], submissions: readonly (WorksheetSubmission | null)[]): ScoreSummary | null {
  let correct = 0;
  let total = 0;
  let checked = 0;
  items.forEach(({ item, lessonPosition }, position) => {
    const submission = submissions[position];
    if (!submission || lessonPosition === null || !isExercise(item)) return;
    checked += 1;
    correct += submission.results.filter(Boolean).length;
    total += partCount(item);
  });
  if (checked === 0) return null;
  return { correct, total, percent: total === 0 ? 0 : Math.round((correct / total) * 100) };
}
