// The listening exercise the model writes: its answer schema, the prompt, and the checks that
// turn an answer into an exercise the section can show, or into a clear failure.
import type { ResponseSchema } from '../../assistant';
import { localizedText, type ConversationLine, type Lesson, type LocalizedText, type MultipleChoiceItem } from '../../course/lesson';
import { shuffled, type Random } from '../../course/worksheet/shuffle';
import type { LineRange } from './dialogueLength';

export type SpeakingType = 'read' | 'open-ended';

/** A generated exercise, its texts localised to the interface language as lesson texts are. */
export interface GeneratedExercise {
  conversation: ConversationLine[];
  comprehensionQuestions: MultipleChoiceItem;
  speakingPrompt: LocalizedText;
  phoneticPrompt: LocalizedText;
  speakingType: SpeakingType;
}

export interface StartedLesson {
  id: string;
  title: string;
}

export const MALFORMED_EXERCISE = 'Received malformed content from the API. The generated conversation or questions were missing.';
export const QUESTIONS_MISSING = 'Practice questions were missing. Please try again.';
export const CONVERSATION_MISSING = 'Practice conversation was missing. Please try again.';

const QUESTION_COUNT = 3;
const OPTION_COUNT = 3;
const PROMPT_WORDS = 6;

export const EXERCISE_SCHEMA: ResponseSchema = {
  type: 'object',
  properties: {
    conversation: {
      type: 'array',
      description: 'The dialogue in Thai script, one entry per line. The first speaker is female, the second male.',
      items: {
        type: 'object',
        properties: { speaker: { type: 'string' }, line: { type: 'string', description: 'The line in Thai script.' } },
        required: ['speaker', 'line'],
      },
    },
    comprehensionQuestions: {
      type: 'object',
      properties: {
        type: { type: 'string', enum: ['MULTIPLE_CHOICE'] },
        prompt: { type: 'string', description: "An instruction for the questions, in the learner's language." },
        questions: {
          type: 'array',
          description: `Exactly ${QUESTION_COUNT} questions in the learner's language.`,
          items: {
            type: 'object',
            properties: {
              question: { type: 'string' },
              options: { type: 'array', description: `Exactly ${OPTION_COUNT} distinct options.`, items: { type: 'string' } },
              correctIndex: { type: 'integer', description: 'The 0-based index of the right option.' },
            },
            required: ['question', 'options', 'correctIndex'],
          },
        },
      },
      required: ['type', 'prompt', 'questions'],
    },
    speakingPrompt: { type: 'string', description: 'A useful Thai phrase from or related to the dialogue, in Thai script.' },
    phoneticPrompt: { type: 'string', description: 'The romanization of the speaking prompt.' },
    speakingType: { type: 'string', enum: ['read', 'open-ended'] },
  },
  required: ['conversation', 'comprehensionQuestions', 'speakingPrompt', 'phoneticPrompt', 'speakingType'],
};

export interface PromptInput {
  /** The learner's language, named in English ("French"). */
  languageName: string;
  languageCode: string;
  range: LineRange;
  lesson: Lesson | null;
  startedLessons: readonly StartedLesson[];
  random?: Random;
}

function lessonContext({ lesson, startedLessons, languageCode, random = Math.random }: PromptInput): string {
  const started = startedLessons.map(({ id, title }) => `${id} (${title})`).join(', ');
  const adjust = started ? `The learner has started these lessons: ${started}. Adjust the difficulty to what they have covered.` : '';
  if (lesson) {
    const words = shuffled(lesson.vocabulary, random)
      .slice(0, PROMPT_WORDS)
      .map((word) => `${word.thai} (${word.phonetic}) - ${localizedText(word.translations, languageCode)}`)
      .join(', ');
    return [
      `The dialogue belongs to lesson ${lesson.id}, "${localizedText(lesson.title, languageCode)}".`,
      words ? `Use some of the lesson's ${lesson.vocabulary.length} words, for example: ${words}.` : '',
      adjust,
    ].filter(Boolean).join('\n');
  }
  return adjust || 'The listener is a complete beginner who knows only basic greetings.';
}

export function exercisePrompt(input: PromptInput): string {
  const { languageName, range } = input;
  return [
    `Write a simple two-person conversation in Thai for a beginner whose native language is ${languageName}, with ${range.lower} to ${range.upper} lines.`,
    'CRITICAL: the first speaker is female and the second speaker is male. Give them simple names such as "A" and "B" or "Tourist" and "Shopkeeper".',
    '',
    'Context:',
    lessonContext(input),
    '',
    `Then write exactly ${QUESTION_COUNT} multiple-choice comprehension questions about the conversation, each with ${OPTION_COUNT} distinct options and the 0-based index of the right option.`,
    'Then give a speaking prompt: a useful Thai phrase from or related to the conversation, in Thai script, with its romanization. Its type is "read" (the learner reads it aloud); use "open-ended" (the learner answers it freely) only for advanced lessons.',
    `Write every prompt, question and option in ${languageName}.`,
    'Answer with one JSON object that follows the schema.',
  ].join('\n');
}

const isText = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';
const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

/** The model's answer as an exercise; throws the failure the section shows when parts are missing. */
export function toGeneratedExercise(answer: unknown, languageCode: string): GeneratedExercise {
  const raw = isRecord(answer) ? answer : {};
  const questionsBlock = isRecord(raw.comprehensionQuestions) ? raw.comprehensionQuestions : null;
  if (!Array.isArray(raw.conversation) || !questionsBlock || !Array.isArray(questionsBlock.questions)) throw new Error(MALFORMED_EXERCISE);
  const local = (text: string): LocalizedText => ({ [languageCode]: text.trim() });

  const conversation = raw.conversation.filter(isRecord).flatMap((entry) =>
    isText(entry.line) ? [{ speaker: isText(entry.speaker) ? entry.speaker.trim() : '', line: local(entry.line) }] : [],
  );
  const questions = questionsBlock.questions.filter(isRecord).flatMap((entry) => {
    const options = Array.isArray(entry.options) ? entry.options.filter(isText) : [];
    const { correctIndex } = entry;
    const usable = isText(entry.question) && options.length >= 2 && Number.isInteger(correctIndex) && (correctIndex as number) >= 0 && (correctIndex as number) < options.length;
    return usable ? [{ question: local(entry.question as string), options: options.map(local), correctIndex: correctIndex as number }] : [];
  });
  if (questions.length === 0) throw new Error(QUESTIONS_MISSING);
  if (conversation.length === 0) throw new Error(CONVERSATION_MISSING);

  return {
    conversation,
    comprehensionQuestions: { type: 'MULTIPLE_CHOICE', prompt: local(isText(questionsBlock.prompt) ? questionsBlock.prompt : ''), questions },
    speakingPrompt: local(isText(raw.speakingPrompt) ? raw.speakingPrompt : ''),
    phoneticPrompt: local(isText(raw.phoneticPrompt) ? raw.phoneticPrompt : ''),
    speakingType: raw.speakingType === 'open-ended' ? 'open-ended' : 'read',
  };
}
