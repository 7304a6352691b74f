// Literal grading of one exercise: exact texts, exact order, exact choice. Typing help comes
// from the suggestion list, never from lenient matching.
import type { WorksheetSubmission } from '../../learner';
import type { FillInTheBlankItem, JumbledSentenceItem, MatchingItem, MultipleChoiceItem, WorksheetItem } from '../lesson';

export type ExerciseItem = MatchingItem | MultipleChoiceItem | FillInTheBlankItem | JumbledSentenceItem;

/** What a learner gave, per exercise type, in the shape grading reads. */
export interface GradedAnswers {
  /** Left pair → the pair whose answer was linked to it. */
  MATCHING: Readonly<Record<number, number>>;
  /** One text per sentence; an unanswered blank is "". */
  FILL_IN_THE_BLANK: readonly string[];
  /** One chosen option per question, or null. */
  MULTIPLE_CHOICE: readonly (number | null)[];
  /** The tokens placed in each sentence, in order. */
  JUMBLED_SENTENCE: readonly (readonly string[])[];
}

const EXERCISE_TYPES: readonly string[] = ['MATCHING', 'MULTIPLE_CHOICE', 'FILL_IN_THE_BLANK', 'JUMBLED_SENTENCE'];

export function isExercise(item: WorksheetItem): item is ExerciseItem {
  return EXERCISE_TYPES.includes(item.type);
}

/** The pairs, questions or sentences graded separately. */
export function partCount(item: ExerciseItem): number {
  switch (item.type) {
    case 'MATCHING':
      return item.pairs.length;
    case 'MULTIPLE_CHOICE':
      return item.questions.length;
    default:
      return item.sentences.length;
  }
}

/** The accepted answers of a blank: its "/" alternatives, trimmed; an empty one is never accepted. */
export function acceptedAnswers(correctAnswer: string): string[] {
  return correctAnswer
    .split('/')
    .map((part) => part.trim())
    .filter((part) => part !== '');
}

const sameTokens = (placed: readonly string[] = [], expected: readonly string[]) =>
  placed.length === expected.length && placed.every((token, index) => token === expected[index]);

export function gradeItem<I extends ExerciseItem>(item: I, answer: GradedAnswers[I['type']]): WorksheetSubmission {
  const given = answer as GradedAnswers[ExerciseItem['type']];
  let results: boolean[];
  switch (item.type) {
    case 'MATCHING': {
      const links = given as GradedAnswers['MATCHING'];
      results = item.pairs.map((_, index) => links[index] === index);
      break;
    }
    case 'MULTIPLE_CHOICE': {
      const choices = given as GradedAnswers['MULTIPLE_CHOICE'];
      results = item.questions.map((question, index) => choices[index] === question.correctIndex);
      break;
    }
    case 'FILL_IN_THE_BLANK': {
      const texts = given as GradedAnswers['FILL_IN_THE_BLANK'];
      results = item.sentences.map((sentence, index) => acceptedAnswers(sentence.correctAnswer).includes((texts[index] ?? '').trim()));
      break;
    }
    case 'JUMBLED_SENTENCE': {
      const placed = given as GradedAnswers['JUMBLED_SENTENCE'];
      results = item.sentences.map((sentence, index) => sameTokens(placed[index], sentence.correctOrder));
      break;
    }
  }
  return { type: item.type, results };
}
