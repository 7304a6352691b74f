import { EMPTY_ANSWER_MESSAGE, errorMessage, unreadableAnswerMessage } from './modelErrors';
import type { ModelAnswer } from './modelRequest';

/** The answer's text; fails when it cannot be taken (for example a blocked answer) or is empty. */
export function extractText(answer: ModelAnswer): string {
  let text: string;
  try {
    text = answer.text();
  } catch (error) {
    throw new Error(unreadableAnswerMessage(errorMessage(error)));
  }
  if (!text) throw new Error(EMPTY_ANSWER_MESSAGE);
  return text;
}

/** The text of one streamed piece; a piece without readable text adds nothing. */
export function pieceText(piece: ModelAnswer): string {
  try {
    return piece.text();
  } catch {
    return '';
  }
}
