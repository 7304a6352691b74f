// A second look at a lesson test's wrong fill-ins by the language model: which answers count
// after all, and the score they make. Saving it goes through the same rule as any score.
import type { ModelClient } from '../../assistant';
import { regradeFillIns, type RegradeResult } from './answerGrading';
import { lessonTestScore, regradedResults, type LessonScore, type QuestionResult } from './testGrading';
import type { FillBlankQuestion } from './testQuestions';
import type { LessonTestOutcome } from './lessonTest';

export interface RegradedAnswer extends RegradeResult {
  /** Position in the test. */
  index: number;
  question: FillBlankQuestion;
  answer: string;
}

export interface RegradeReport {
  answers: RegradedAnswer[];
  results: QuestionResult[];
  score: LessonScore;
}

/** The fill-ins answered wrong, with their positions. */
export function wrongFillIns(outcome: LessonTestOutcome): Array<{ index: number; question: FillBlankQuestion; answer: string }> {
  return outcome.questions.flatMap((question, index) =>
    question.type === 'APP_FILL_BLANK' && !outcome.results[index]!.correct ? [{ index, question, answer: String(outcome.answers[index] ?? '') }] : [],
  );
}

export async function regradeLessonTest(model: ModelClient, outcome: LessonTestOutcome, languageName: string): Promise<RegradeReport> {
  const wrong = wrongFillIns(outcome);
  const verdicts = await regradeFillIns(
    model,
    wrong.map(({ index, question, answer }) => ({ number: index + 1, question, answer })),
    languageName,
  );
  const answers = wrong.map((item, at) => ({ ...item, ...verdicts[at]! }));
  const results = regradedResults(outcome.questions, outcome.results, new Set(answers.filter((item) => item.newIsCorrect).map((item) => item.index)));
  return { answers, results, score: lessonTestScore(outcome.questions, results, { scaled: outcome.scaled, retake: outcome.retake }) };
}
