// What the test section of a lesson offers, from the learner's stored scores.
import { testRetakes, testScores, type LearnerFields } from '../../learner';
import { isRetakeAvailable } from '../tests/testGrading';

export type TestSectionState =
  | { kind: 'review' }
  /** No score yet: start the test. */
  | { kind: 'start' }
  /** A score, and perhaps the one retake. */
  | { kind: 'scored'; score: number; retakeAvailable: boolean; retakeUsed: boolean };

export function testSectionState(learner: LearnerFields | null, lessonId: string, isReview: boolean): TestSectionState {
  if (isReview) return { kind: 'review' };
  const score = testScores(learner ?? {})[lessonId];
  if (score === undefined) return { kind: 'start' };
  const retakeUsed = testRetakes(learner ?? {})[lessonId] === true;
  return { kind: 'scored', score, retakeAvailable: isRetakeAvailable(score, retakeUsed), retakeUsed };
}
