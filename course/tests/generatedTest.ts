// Lesson and unit test questions written by the language model. Every answer is checked before
// use: a choice whose answer is not among its options is dropped, extra questions are trimmed,
// and too few valid questions count as a failed generation, which is tried once more.
import { buildCoreSystemPrompt, MODEL_TIMEOUT_MS, thinkingConfig, userTurn, type ModelClient, type ResponseSchema } from '../../assistant';
import { localizedText, type VocabularyItem } from '../lesson';
import { shuffled, type Random } from '../worksheet/shuffle';
import { LESSON_TEST, UNIT_TEST, type ChoiceQuestion, type DialogueLine, type FillBlankQuestion, type JumbledQuestion, type ListeningQuestion, type ListeningSection, type TranslationQuestion } from './testQuestions';

export const GENERATION_FAILED = 'The test could not be generated.';

interface RawChoice {
  question?: unknown;
  options?: unknown;
  correctAnswer?: unknown;
}

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

/** Choices with a question, distinct options and an answer that is one of them. */
function validChoices(raw: unknown): ListeningQuestion[] {
  return list(raw).flatMap((item) => {
    const { question, options, correctAnswer } = (item ?? {}) as RawChoice;
    const shown = list(options).map(text).filter(Boolean);
    const answer = text(correctAnswer);
    if (!text(question) || shown.length < 2 || new Set(shown).size !== shown.length || !shown.includes(answer)) return [];
    return [{ question: text(question), options: shown, correctAnswer: answer }];
  });
}

/** Exactly `count` of the valid items, or a failure when there are fewer. */
function exactly<T>(items: readonly T[], count: number, what: string): T[] {
  if (items.length < count) throw new Error(`${GENERATION_FAILED} Only ${items.length} valid ${what} of ${count}.`);
  return items.slice(0, count);
}

const choiceQuestions = (raw: unknown, count: number, points: number): ChoiceQuestion[] =>
  exactly(validChoices(raw), count, 'multiple-choice questions').map((choice) => ({ type: 'APP_MC', ...choice, points }));

function fillBlankQuestions(raw: unknown, count: number, points: number): FillBlankQuestion[] {
  const valid = list(raw).flatMap((item) => {
    const { start, end, correctAnswer } = (item ?? {}) as Record<string, unknown>;
    const answer = text(correctAnswer);
    return answer && (text(start) || text(end)) ? [{ type: 'APP_FILL_BLANK' as const, start: text(start), end: text(end), correctAnswer: answer, accepted: [answer], points }] : [];
  });
  return exactly(valid, count, 'fill-in questions');
}

function dialogueLines(raw: unknown): DialogueLine[] {
  const lines = list(raw).flatMap((item) => {
    const { speaker, line } = (item ?? {}) as Record<string, unknown>;
    return text(speaker) && text(line) ? [{ speaker: text(speaker), line: text(line) }] : [];
  });
  return exactly(lines, 2, 'dialogue lines');
}

function listeningSection(dialogue: unknown, questions: unknown, count: number, points: number): ListeningSection {
  return { type: 'LISTENING', dialogue: dialogueLines(dialogue), questions: exactly(validChoices(questions), count, 'listening questions'), points };
}

/** Vocabulary as prompts write it: "ไทย" (thai) means "meaning", joined with ", ". */
export function vocabularyLine(words: readonly VocabularyItem[], languageCode: string, joiner = ' means '): string {
  return words.map((word) => `"${word.thai}" (${word.phonetic})${joiner}"${localizedText(word.translations, languageCode)}"`).join(', ');
}

const stringField: ResponseSchema = { type: 'string' };
const choiceSchema: ResponseSchema = {
  type: 'object',
  properties: { question: stringField, options: { type: 'array', items: stringField }, correctAnswer: stringField },
  required: ['question', 'options', 'correctAnswer'],
};
const fillSchema: ResponseSchema = { type: 'object', properties: { start: stringField, end: stringField, correctAnswer: stringField }, required: ['start', 'end', 'correctAnswer'] };
const lineSchema: ResponseSchema = { type: 'object', properties: { speaker: stringField, line: stringField }, required: ['speaker', 'line'] };
const arrayOf = (items: ResponseSchema, description: string): ResponseSchema => ({ type: 'array', items, description });

export interface GenerationContext {
  model: ModelClient;
  /** The learner's language by its English name ("French"). */
  languageName: string;
  languageCode: string;
  /** Answers in romanization instead of Thai script. */
  romanized: boolean;
  /** Called when the first attempt failed and the second starts. */
  onRetry(): void;
  signal?: AbortSignal;
}

/** One generation, tried once more after any failure, the checks included. */
async function generateChecked<T>(context: GenerationContext, request: { prompt: string; schema: ResponseSchema; thinking: 'HIGH' | 'MEDIUM'; label: string }, check: (answer: Record<string, unknown>) => T): Promise<T> {
  const attempt = async () => {
    const answer = await context.model.generateJson<Record<string, unknown>>(
      {
        model: 'FLASH',
        systemInstruction: buildCoreSystemPrompt({ userLanguage: context.languageName, includeLearnerContextSection: false }),
        contents: userTurn(request.prompt),
        generationConfig: { responseSchema: request.schema, thinkingConfig: thinkingConfig(request.thinking) },
      },
      { label: request.label, attempts: 1, timeout: { ms: MODEL_TIMEOUT_MS.MEDIUM, message: `${GENERATION_FAILED} The model took too long.` } },
    );
    return check(answer ?? {});
  };
  try {
    return await attempt();
  } catch (error) {
    if (context.signal?.aborted) throw error;
    console.warn(`Failed to generate the ${request.label}, trying once more:`, error);
    context.onRetry();
    return attempt();
  }
}

function scriptRules(context: GenerationContext): string {
  return context.romanized
    ? 'Write every Thai word in the exact romanization system of the vocabulary above: its tone marks, "ʉ" and hyphens between syllables. Never use Thai script.'
    : 'Write every Thai word in Thai script.';
}

export interface GeneratedLessonTest {
  application: (ChoiceQuestion | FillBlankQuestion)[];
  /** Absent when no speech service can read the dialogue aloud. */
  listening: ListeningSection | null;
}

export function lessonTestPrompt(title: string, words: readonly VocabularyItem[], context: GenerationContext, withListening: boolean): string {
  const { applicationMC, fillBlank, listening } = LESSON_TEST;
  return [
    `You are a Thai teacher writing a test for a beginner whose native language is ${context.languageName}. The lesson is titled "${title}".`,
    `Vocabulary: ${vocabularyLine(words, context.languageCode)}`,
    'Task: write new, unseen questions at beginner level from this vocabulary and the lesson theme, as JSON following the schema.',
    'Requirements:',
    `- exactly ${applicationMC.count} multiple-choice application questions with 3 options each;`,
    `- exactly ${fillBlank.count} fill-in-the-blank questions;`,
    ...(withListening
      ? [
          '- a new dialogue of 2 to 4 lines; the first speaker is female and the second male, named "A" and "B";',
          `- exactly ${listening.count} multiple-choice comprehension questions about the dialogue, 3 options each.`,
        ]
      : []),
    'Multiple choice: options only in Thai or only in the romanization, never with translations; situational questions rather than recall; plausible distractors from the lesson. correctAnswer is exactly one of the options.',
    'Fill in the blank: one unambiguous blank, with enough context on both sides.',
    `Language: question texts in ${context.languageName}. ${scriptRules(context)}`,
  ].join('\n');
}

export function lessonTestSchema(withListening: boolean): ResponseSchema {
  const properties: Record<string, ResponseSchema> = {
    applicationMC: arrayOf(choiceSchema, `Exactly ${LESSON_TEST.applicationMC.count} questions`),
    applicationFillBlank: arrayOf(fillSchema, `Exactly ${LESSON_TEST.fillBlank.count} questions`),
  };
  if (withListening) {
    properties.listeningDialogue = arrayOf(lineSchema, '2 to 4 lines');
    properties.listeningQuestions = arrayOf(choiceSchema, `Exactly ${LESSON_TEST.listening.count} questions`);
  }
  return { type: 'object', properties, required: Object.keys(properties) };
}

/** The application questions and the listening section of a lesson test. */
export function generateLessonTest(title: string, words: readonly VocabularyItem[], context: GenerationContext, withListening: boolean): Promise<GeneratedLessonTest> {
  const { applicationMC, fillBlank, listening } = LESSON_TEST;
  return generateChecked(context, { prompt: lessonTestPrompt(title, words, context, withListening), schema: lessonTestSchema(withListening), thinking: 'HIGH', label: 'lesson test' }, (answer) => ({
    application: [...choiceQuestions(answer.applicationMC, applicationMC.count, applicationMC.points), ...fillBlankQuestions(answer.applicationFillBlank, fillBlank.count, fillBlank.points)],
    listening: withListening ? listeningSection(answer.listeningDialogue, answer.listeningQuestions, listening.count, listening.points) : null,
  }));
}

export interface GeneratedUnitQuestions {
  situational: (ChoiceQuestion | FillBlankQuestion)[];
  production: (TranslationQuestion | JumbledQuestion)[];
}

/** The situational and production questions of a unit test. */
export function generateUnitQuestions(topics: readonly string[], words: readonly VocabularyItem[], context: GenerationContext, random: Random): Promise<GeneratedUnitQuestions> {
  const { applicationMC, fillBlank, translation, jumbled } = UNIT_TEST;
  const prompt = [
    `You are a Thai teacher writing a comprehensive unit test for a learner whose native language is ${context.languageName}. Topics: ${topics.join('; ')}.`,
    `Vocabulary pool: ${vocabularyLine(words.slice(0, 50), context.languageCode)}`,
    'Requirements (moderate difficulty):',
    `- ${applicationMC.count} situational multiple-choice questions, 3 options each, options in the answer script only;`,
    `- ${fillBlank.count} fill-in-the-blank questions, context in ${context.languageName}, one clear answer;`,
    `- ${translation.count} translation questions: a phrase in ${context.languageName} to translate to Thai, with 1 or 2 acceptable alternatives;`,
    `- ${jumbled.count} jumbled sentences: a prompt in ${context.languageName} and correctOrder as a list of Thai words.`,
    `Language: ${scriptRules(context)}`,
  ].join('\n');
  const translationSchema: ResponseSchema = {
    type: 'object',
    properties: { nativePhrase: stringField, correctAnswer: stringField, acceptableAnswers: { type: 'array', items: stringField } },
    required: ['nativePhrase', 'correctAnswer'],
  };
  const jumbledSchema: ResponseSchema = { type: 'object', properties: { prompt: stringField, correctOrder: { type: 'array', items: stringField } }, required: ['prompt', 'correctOrder'] };
  const schema: ResponseSchema = {
    type: 'object',
    properties: {
      applicationMC: arrayOf(choiceSchema, `Exactly ${applicationMC.count}`),
      applicationFillBlank: arrayOf(fillSchema, `Exactly ${fillBlank.count}`),
      translationQuestions: arrayOf(translationSchema, `Exactly ${translation.count}`),
      jumbledQuestions: arrayOf(jumbledSchema, `Exactly ${jumbled.count}`),
    },
    required: ['applicationMC', 'applicationFillBlank', 'translationQuestions', 'jumbledQuestions'],
  };
  return generateChecked(context, { prompt, schema, thinking: 'HIGH', label: 'unit test' }, (answer) => {
    const translations = list(answer.translationQuestions).flatMap((item) => {
      const { nativePhrase, correctAnswer, acceptableAnswers } = (item ?? {}) as Record<string, unknown>;
      return text(nativePhrase) && text(correctAnswer)
        ? [{ type: 'TRANSLATION' as const, nativePhrase: text(nativePhrase), correctAnswer: text(correctAnswer), acceptableAnswers: list(acceptableAnswers).map(text).filter(Boolean), points: translation.points }]
        : [];
    });
    const sentences = list(answer.jumbledQuestions).flatMap((item) => {
      const { prompt: sentencePrompt, correctOrder } = (item ?? {}) as Record<string, unknown>;
      const tokens = list(correctOrder).map(text).filter(Boolean);
      return text(sentencePrompt) && tokens.length >= 2
        ? [{ type: 'JUMBLED' as const, prompt: text(sentencePrompt), correctOrder: tokens, scrambledWords: shuffled(tokens, random), points: jumbled.points }]
        : [];
    });
    return {
      situational: [...choiceQuestions(answer.applicationMC, applicationMC.count, applicationMC.points), ...fillBlankQuestions(answer.applicationFillBlank, fillBlank.count, fillBlank.points)],
      production: [...exactly(translations, translation.count, 'translation questions'), ...exactly(sentences, jumbled.count, 'jumbled sentences')],
    };
  });
}

/** The listening section of a unit test: a conversation of 6 to 8 lines and 6 questions. */
export function generateUnitListening(words: readonly VocabularyItem[], context: GenerationContext, random: Random): Promise<ListeningSection> {
  const { listening } = UNIT_TEST;
  const prompt = [
    'Write a Thai conversation of 6 to 8 lines between two speakers, the first female and the second male, in Thai script, using this vocabulary:',
    vocabularyLine(shuffled(words, random).slice(0, 30), context.languageCode, ' - '),
    `Then write ${listening.count} comprehension questions in ${context.languageName}, each with 3 options in ${context.languageName}, testing who said what, what happened, the context or place, details, and implied meaning or tone.`,
  ].join('\n');
  const schema: ResponseSchema = {
    type: 'object',
    properties: { dialogue: arrayOf(lineSchema, '6 to 8 lines'), questions: arrayOf(choiceSchema, `Exactly ${listening.count}`) },
    required: ['dialogue', 'questions'],
  };
  return generateChecked(context, { prompt, schema, thinking: 'MEDIUM', label: 'unit listening' }, (answer) => listeningSection(answer.dialogue, answer.questions, listening.count, listening.points));
}
