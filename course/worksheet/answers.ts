// The answer a learner is building for each exercise, as the worksheet holds it, and how it is
// graded. A checked exercise restored from storage shows its right parts answered; its wrong
// parts stay empty, since answers themselves are never stored.
import type { WorksheetSubmission } from '../../learner';
import { acceptedAnswers, gradeItem, type ExerciseItem, type GradedAnswers } from './grading';
import { placedWords, solvedJumbled, startJumbled, type JumbledState } from './jumbledSentence';
import type { Random } from './shuffle';

export interface ExerciseAnswers {
  MATCHING: GradedAnswers['MATCHING'];
  FILL_IN_THE_BLANK: GradedAnswers['FILL_IN_THE_BLANK'];
  MULTIPLE_CHOICE: GradedAnswers['MULTIPLE_CHOICE'];
  JUMBLED_SENTENCE: readonly JumbledState[];
}

export type ExerciseAnswer = ExerciseAnswers[keyof ExerciseAnswers];

export function startAnswer(item: ExerciseItem, random: Random): ExerciseAnswer {
  switch (item.type) {
    case 'MATCHING':
      return {};
    case 'MULTIPLE_CHOICE':
      return item.questions.map(() => null);
    case 'FILL_IN_THE_BLANK':
      return item.sentences.map(() => '');
    case 'JUMBLED_SENTENCE':
      return item.sentences.map((sentence) => startJumbled(sentence, random));
  }
}

/** The answer that gave these results, as far as it is known: right parts answered, wrong ones empty. */
export function restoredAnswer(item: ExerciseItem, results: readonly boolean[], random: Random): ExerciseAnswer {
  switch (item.type) {
    case 'MATCHING':
      return Object.fromEntries(item.pairs.flatMap((_, index) => (results[index] ? [[index, index]] : [])));
    case 'MULTIPLE_CHOICE':
      return item.questions.map((question, index) => (results[index] ? question.correctIndex : null));
    case 'FILL_IN_THE_BLANK':
      return item.sentences.map((sentence, index) => (results[index] ? (acceptedAnswers(sentence.correctAnswer)[0] ?? '') : ''));
    case 'JUMBLED_SENTENCE':
      return item.sentences.map((sentence, index) => {
        const start = startJumbled(sentence, random);
        return results[index] ? solvedJumbled(start, sentence.correctOrder) : start;
      });
  }
}

export function gradeAnswer(item: ExerciseItem, answer: ExerciseAnswer): WorksheetSubmission {
  if (item.type === 'JUMBLED_SENTENCE') return gradeItem(item, (answer as ExerciseAnswers['JUMBLED_SENTENCE']).map(placedWords));
  return gradeItem(item, answer as GradedAnswers[typeof item.type]);
}
