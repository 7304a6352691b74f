import { extractText } from './answerText';
import { ModelParseError, errorMessage } from './modelErrors';
import type { ModelAnswer } from './modelRequest';

/**
 * Parses an answer's JSON. When the (streamed) text does not parse, the final answer's text is
 * tried; when neither does, fails with a "parse-failed" error that the retry rule retries.
 */
export async function parseJsonAnswer<T>(text: string, finalAnswer: ModelAnswer | Promise<ModelAnswer>, label: string): Promise<T> {
  let firstReason: string | undefined;
  try {
    return JSON.parse(text) as T;
  } catch (error) {
    firstReason = errorMessage(error);
  }
  let secondReason: string | undefined;
  try {
    return JSON.parse(extractText(await finalAnswer)) as T;
  } catch (error) {
    secondReason = errorMessage(error);
  }
  throw new ModelParseError(label, secondReason || firstReason || 'Unknown parse error');
}
