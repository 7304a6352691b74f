// Stored lesson documents (payload or catalog, of any locale) into the in-memory model.
import type {
  ContentSummary,
  ConversationLine,
  Lesson,
  ListeningSpeakingBlock,
  LocalizedText,
  MultipleChoiceItem,
  VocabularyItem,
  WorksheetItem,
  WorksheetPhonetic,
} from './lesson';
import { vocabularyAudioUrl } from './vocabularyAudio';

type Json = Record<string, unknown>;

const isObject = (value: unknown): value is Json => typeof value === 'object' && value !== null && !Array.isArray(value);
const objects = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isObject) : []);
const strings = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** Labels stored texts with the locale they were read in; no fallback here (see `localizedText`). */
function localizer(locale: string) {
  return (value: unknown): LocalizedText => (typeof value === 'string' ? { [locale]: value } : {});
}

type Localize = ReturnType<typeof localizer>;

function multipleChoice(item: Json, localize: Localize): MultipleChoiceItem {
  return {
    type: 'MULTIPLE_CHOICE',
    prompt: localize(item.prompt),
    questions: objects(item.questions).map((question) => ({
      question: localize(question.question),
      options: (Array.isArray(question.options) ? question.options : []).map(localize),
      correctIndex: typeof question.correctIndex === 'number' ? question.correctIndex : -1,
    })),
  };
}

function worksheetItem(item: Json, localize: Localize): WorksheetItem {
  switch (item.type) {
    case 'CULTURAL_NOTE':
      return { type: 'CULTURAL_NOTE', title: localize(item.title), content: localize(item.content) };
    case 'MATCHING':
      return {
        type: 'MATCHING',
        prompt: localize(item.prompt),
        pairs: objects(item.pairs).map((pair) => ({ prompt: localize(pair.prompt), answer: localize(pair.answer) })),
      };
    case 'MULTIPLE_CHOICE':
      return multipleChoice(item, localize);
    case 'FILL_IN_THE_BLANK':
      return {
        type: 'FILL_IN_THE_BLANK',
        prompt: localize(item.prompt),
        sentences: objects(item.sentences).map((sentence) => ({
          start: localize(sentence.start),
          correctAnswer: text(sentence.correctAnswer),
          end: localize(sentence.end),
          ...(Array.isArray(sentence.options) && { options: strings(sentence.options) }),
        })),
      };
    case 'JUMBLED_SENTENCE':
      return {
        type: 'JUMBLED_SENTENCE',
        prompt: localize(item.prompt),
        sentences: objects(item.sentences).map((sentence) => ({
          correctOrder: strings(sentence.correctOrder),
          ...(typeof sentence.hint === 'string' && sentence.hint !== '' && { hint: localize(sentence.hint) }),
          ...(Array.isArray(sentence.tokens) && { tokens: strings(sentence.tokens) }),
        })),
      };
    default:
      return item as WorksheetItem;
  }
}

function vocabularyItem(entry: Json, localize: Localize): VocabularyItem {
  const thai = text(entry.thai);
  return {
    thai,
    phonetic: text(entry.phonetic),
    translations: localize(entry.translations),
    ...(typeof entry.zhuyin === 'string' && { zhuyin: entry.zhuyin }),
    ...(typeof entry.hanzi === 'string' && { hanzi: entry.hanzi }),
    // A blank word has no recording; the stored course has none.
    audioUrl: thai.trim() === '' ? '' : vocabularyAudioUrl(thai),
  };
}

function listeningSpeaking(block: unknown, localize: Localize): ListeningSpeakingBlock | null {
  if (!isObject(block)) return null;
  const conversation: ConversationLine[] | undefined = Array.isArray(block.conversation)
    ? objects(block.conversation).map((line) => ({ speaker: text(line.speaker), line: localize(line.line) }))
    : undefined;
  return {
    speakingPrompt: localize(block.speakingPrompt),
    phoneticPrompt: localize(block.phoneticPrompt),
    ...(typeof block.speakingType === 'string' && { speakingType: block.speakingType }),
    ...(conversation && { conversation }),
    ...(isObject(block.comprehensionQuestions) && {
      comprehensionQuestions: multipleChoice(block.comprehensionQuestions, localize),
    }),
  };
}

/**
 * A stored lesson document of `locale` as a `Lesson`: learner-language texts become one-locale
 * localised texts, every word gets its audio address, and unknown worksheet items pass through.
 */
export function normalizeLesson(document: unknown, locale: string): Lesson {
  if (!isObject(document) || typeof document.id !== 'string' || document.id === '') {
    throw new Error('Lesson document has no identifier');
  }
  const localize = localizer(locale);
  return {
    id: document.id,
    title: localize(document.title),
    ...(isObject(document.contentSummary) && { contentSummary: document.contentSummary as unknown as ContentSummary }),
    vocabulary: objects(document.vocabulary).map((entry) => vocabularyItem(entry, localize)),
    worksheet: objects(document.worksheet).map((item) => worksheetItem(item, localize)),
    ...(isObject(document.worksheetPhonetics) && {
      worksheetPhonetics: document.worksheetPhonetics as Record<string, WorksheetPhonetic>,
    }),
    listeningSpeaking: listeningSpeaking(document.listeningSpeaking, localize),
    ...(typeof document.menuImage === 'string' && { menuImage: document.menuImage }),
  };
}
