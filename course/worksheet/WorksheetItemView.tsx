import type { WorksheetSubmission } from '../../learner';
import { isKnownWorksheetItem, type WorksheetItem } from '../lesson';
import type { ExerciseAnswer, ExerciseAnswers } from './answers';
import { CulturalNoteCard } from './CulturalNoteCard';
import { ExerciseCard } from './ExerciseCard';
import { FillInTheBlankExercise, type Conversion } from './FillInTheBlankExercise';
import { JumbledSentenceExercise } from './JumbledSentenceExercise';
import { MatchingExercise } from './MatchingExercise';
import { MultipleChoiceExercise } from './MultipleChoiceExercise';
import type { SuggestionEntry } from './suggestions';
import type { TextDisplay } from './textDisplay';

interface Props {
  item: WorksheetItem;
  review: boolean;
  answer: ExerciseAnswer | null;
  submission: WorksheetSubmission | null;
  display: TextDisplay;
  suggestionIndex: readonly SuggestionEntry[];
  conversion: Conversion | null;
  onAnswer(answer: ExerciseAnswer): void;
  onCheck(): void;
  onTryAgain(): void;
}

/** One item of the worksheet: a note, an exercise of its type, or nothing for a type this version does not know. */
export function WorksheetItemView({ item, review, answer, submission, display, suggestionIndex, conversion, onAnswer, onCheck, onTryAgain }: Props) {
  if (!isKnownWorksheetItem(item)) return null;
  if (item.type === 'CULTURAL_NOTE') return <CulturalNoteCard item={item} display={display} />;
  if (answer === null) return null;
  const shared = { submission, display };
  let body;
  switch (item.type) {
    case 'MATCHING':
      body = <MatchingExercise item={item} answer={answer as ExerciseAnswers['MATCHING']} onAnswer={onAnswer} {...shared} />;
      break;
    case 'MULTIPLE_CHOICE':
      body = <MultipleChoiceExercise item={item} answer={answer as ExerciseAnswers['MULTIPLE_CHOICE']} onAnswer={onAnswer} {...shared} />;
      break;
    case 'FILL_IN_THE_BLANK':
      body = (
        <FillInTheBlankExercise
          item={item}
          answer={answer as ExerciseAnswers['FILL_IN_THE_BLANK']}
          suggestionIndex={suggestionIndex}
          conversion={conversion}
          onAnswer={onAnswer}
          onCheck={onCheck}
          {...shared}
        />
      );
      break;
    case 'JUMBLED_SENTENCE':
      body = <JumbledSentenceExercise item={item} answer={answer as ExerciseAnswers['JUMBLED_SENTENCE']} onAnswer={onAnswer} {...shared} />;
      break;
  }
  return (
    <ExerciseCard prompt={display.local(item.prompt)} review={review} submission={submission} onCheck={onCheck} onTryAgain={onTryAgain}>
      {body}
    </ExerciseCard>
  );
}
