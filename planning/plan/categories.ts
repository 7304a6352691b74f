/** The kinds of task a day's plan is made of, in their fixed order (ties sort by it). */
export const TASK_CATEGORIES = [
  'review',
  'flashcards',
  'worksheet',
  'listening_speaking',
  'test',
  'conversation',
  'writing',
  'reading',
  'stories',
  'culture',
  'alphabet',
] as const;

export type TaskCategory = (typeof TASK_CATEGORIES)[number];

export type FocusWeights = Record<TaskCategory, number>;
