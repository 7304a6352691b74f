// The questions of lesson and unit tests, the answers a learner gives, and the points each
// kind of question is worth.

export type ChoiceQuestionType = 'VOCAB_MC' | 'APP_MC';

export interface ChoiceQuestion {
  type: ChoiceQuestionType;
  question: string;
  options: string[];
  /** One of the options. */
  correctAnswer: string;
  points: number;
}

export interface FillBlankQuestion {
  type: 'APP_FILL_BLANK';
  start: string;
  end: string;
  /** The answer shown as expected. */
  correctAnswer: string;
  /** Every answer graded right: a course blank's "/" alternatives, else the expected answer alone. */
  accepted: string[];
  points: number;
}

export interface ListeningQuestion {
  question: string;
  options: string[];
  correctAnswer: string;
}

export interface DialogueLine {
  speaker: string;
  line: string;
}

export interface ListeningSection {
  type: 'LISTENING';
  dialogue: DialogueLine[];
  questions: ListeningQuestion[];
  /** Per question. */
  points: number;
}

export interface TranslationQuestion {
  type: 'TRANSLATION';
  nativePhrase: string;
  correctAnswer: string;
  acceptableAnswers: string[];
  points: number;
}

export interface JumbledQuestion {
  type: 'JUMBLED';
  prompt: string;
  correctOrder: string[];
  /** The same tokens, shuffled once when the test was built. */
  scrambledWords: string[];
  points: number;
}

export type TestQuestion = ChoiceQuestion | FillBlankQuestion | ListeningSection | TranslationQuestion | JumbledQuestion;

/** Option for multiple choice, text for fill-in and translation, question index → option for listening, tokens for jumbled. */
export type TestAnswer = string | Readonly<Record<number, string>> | readonly string[];

/** Points per question (per listening question) and counts, as a generated test has them. */
export const LESSON_TEST = {
  vocabulary: { first: 3, second: 2, points: 5 },
  applicationMC: { count: 5, points: 7 },
  fillBlank: { count: 3, points: 7 },
  listening: { count: 3, points: 6 },
  /** A course-built test has jumbled sentences too. */
  jumbled: { count: 2, points: 7 },
  bonus: 1,
} as const;

export const UNIT_TEST = {
  vocabulary: { first: 6, second: 4, points: 3 },
  applicationMC: { count: 5, points: 4 },
  fillBlank: { count: 3, points: 4 },
  listening: { count: 6, points: 4 },
  translation: { count: 3, points: 5 },
  jumbled: { count: 2, points: 5 },
} as const;

export const UNIT_SECTIONS = ['vocabulary', 'situational', 'listening', 'production'] as const;
export type UnitSectionId = (typeof UNIT_SECTIONS)[number];

export interface UnitSection {
  id: UnitSectionId;
  questions: TestQuestion[];
}

/** The points a question can earn. */
export function questionPoints(question: TestQuestion): number {
  return question.type === 'LISTENING' ? question.points * question.questions.length : question.points;
}

/** Whether the learner has given enough to move on. */
export function isAnswered(question: TestQuestion, answer: TestAnswer | undefined): boolean {
  if (answer === undefined) return false;
  switch (question.type) {
    case 'LISTENING':
      return question.questions.every((_, index) => typeof (answer as Record<number, string>)[index] === 'string');
    case 'JUMBLED':
      return Array.isArray(answer) && answer.length > 0;
    default:
      return typeof answer === 'string' && answer.trim() !== '';
  }
}
