// A personal lesson written by the language model from saved words: the request, and the lesson
// document made of its answer.
import { buildCoreSystemPrompt, thinkingConfig, userTurn, type ModelClient, type ResponseSchema } from '../../assistant';
import type { CustomLessonDocument } from './customLessons';
import type { CustomWord } from './customWords';

/** One limit for the whole generation, retries included. */
const LESSON_TIME_LIMIT_MS = 90_000;
const LESSON_FAILED_MESSAGE = 'Lesson generation failed. Please try again.';

export interface LessonRequest {
  words: readonly CustomWord[];
  lessonNumber: number;
  languageCode: string;
  languageName: string;
  firstName: string;
}

const str = (description: string): ResponseSchema => ({ type: 'string', description });
const obj = (properties: Record<string, ResponseSchema>): ResponseSchema => ({ type: 'object', properties, required: Object.keys(properties) });
const list = (items: ResponseSchema, description: string): ResponseSchema => ({ type: 'array', items, description });

const LESSON_SCHEMA: ResponseSchema = obj({
  title: str('A short title without numbers that reflects the theme of the words'),
  matchingExercise: obj({
    prompt: str('Instruction for the exercise'),
    pairs: list(obj({ promptThai: str('A Thai word from the list'), answer: str('Its translation') }), 'Exactly 5 pairs'),
  }),
  fillBlankExercise: obj({
    prompt: str('Instruction for the exercise'),
    sentences: list(obj({ start: str('Text before the blank'), end: str('Text after the blank'), correctAnswer: str('The missing Thai word') }), 'Exactly 4 sentences'),
  }),
  culturalNote: obj({ title: str('Title of the note'), content: str('2 to 3 paragraphs') }),
  jumbledSentence: obj({
    prompt: str('Instruction for the exercise'),
    sentences: list(obj({ correctOrder: list(str('One Thai word'), 'The Thai words in order'), hint: str('The translation of the sentence') }), 'Exactly 3 sentences'),
  }),
  phoneticPrompt: str('The romanization of the speaking phrase'),
  thaiPrompt: str('One practical Thai phrase to say aloud'),
});

interface LessonAnswer {
  title?: unknown;
  matchingExercise?: { prompt?: unknown; pairs?: unknown };
  fillBlankExercise?: { prompt?: unknown; sentences?: unknown };
  culturalNote?: { title?: unknown; content?: unknown };
  jumbledSentence?: { prompt?: unknown; sentences?: unknown };
  phoneticPrompt?: unknown;
  thaiPrompt?: unknown;
}

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const records = (value: unknown): Record<string, unknown>[] =>
  Array.isArray(value) ? value.filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null) : [];

function lessonPrompt({ words, languageName }: Pick<LessonRequest, 'words' | 'languageName'>): string {
  return [
    'Write a short Thai lesson from these words the learner saved:',
    ...words.map((word, index) => `${index + 1}. ${word.thai} (${word.phonetic}) - ${word.translation}`),
    '',
    `The learner's language is ${languageName}. Write every text the learner reads in ${languageName} only; Thai stays Thai.`,
    'Give: a title without numbers that reflects the theme; a matching exercise of 5 pairs (a Thai word and its translation);',
    '4 fill-in-the-blank sentences whose blank is a Thai word from the list; a cultural note of 2 to 3 paragraphs;',
    '3 jumbled sentences (the Thai words in order, with the translation as a hint); and one practical Thai phrase to say aloud, with its romanization.',
  ].join('\n');
}

/** The lesson document of a model answer: worksheet in the fixed order, a reading prompt for speaking. */
function lessonDocument(answer: LessonAnswer, { words, lessonNumber, languageCode }: Omit<LessonRequest, 'languageName' | 'firstName'>): CustomLessonDocument {
  const title = text(answer.title);
  if (!title) throw new Error(LESSON_FAILED_MESSAGE);
  return {
    id: `custom-${lessonNumber}`,
    languageCode,
    customWordIds: words.map((word) => word.id),
    title,
    vocabulary: words.map((word) => ({ thai: word.thai, phonetic: word.phonetic, translations: word.translation })),
    worksheet: [
      {
        type: 'MATCHING',
        prompt: text(answer.matchingExercise?.prompt),
        pairs: records(answer.matchingExercise?.pairs).map((pair) => ({ prompt: text(pair.promptThai), answer: text(pair.answer) })),
      },
      {
        type: 'FILL_IN_THE_BLANK',
        prompt: text(answer.fillBlankExercise?.prompt),
        sentences: records(answer.fillBlankExercise?.sentences).map((sentence) => ({
          start: text(sentence.start),
          end: text(sentence.end),
          correctAnswer: text(sentence.correctAnswer),
        })),
      },
      { type: 'CULTURAL_NOTE', title: text(answer.culturalNote?.title), content: text(answer.culturalNote?.content) },
      {
        type: 'JUMBLED_SENTENCE',
        prompt: text(answer.jumbledSentence?.prompt),
        sentences: records(answer.jumbledSentence?.sentences).map((sentence) => ({
          correctOrder: Array.isArray(sentence.correctOrder) ? sentence.correctOrder.map(text).filter(Boolean) : [],
          hint: text(sentence.hint),
        })),
      },
    ],
    listeningSpeaking: { speakingPrompt: text(answer.thaiPrompt), phoneticPrompt: text(answer.phoneticPrompt), speakingType: 'read' },
  };
}

/** Asks the model for the lesson and makes its document. */
export async function generateCustomLesson(model: ModelClient, request: LessonRequest): Promise<CustomLessonDocument> {
  const answer = await model.generateJson<LessonAnswer>(
    {
      model: 'FLASH',
      systemInstruction: buildCoreSystemPrompt({ userName: request.firstName, userLanguage: request.languageName }),
      contents: userTurn(lessonPrompt(request)),
      generationConfig: { responseSchema: LESSON_SCHEMA, thinkingConfig: thinkingConfig('HIGH') },
    },
    { label: 'custom lesson', timeout: { ms: LESSON_TIME_LIMIT_MS, message: LESSON_FAILED_MESSAGE } },
  );
  return lessonDocument(answer, request);
}
