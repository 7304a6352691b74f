import type { DocumentData } from '../../cloud';

/** A numeric field of the learner document; anything else (absent, text, NaN) reads as 0. */
export function learnerNumber(learner: DocumentData, field: string): number {
  const value = learner[field];
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

export function learnerText(learner: DocumentData, field: string): string {
  const value = learner[field];
  return typeof value === 'string' ? value : '';
}

/** The learner's points of one ISO week (0 when none). */
export function weekPoints(learner: DocumentData, week: string): number {
  const weeks = learner.weeklyPoints;
  if (typeof weeks !== 'object' || weeks === null) return 0;
  const value = (weeks as Record<string, unknown>)[week];
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}
