// The in-memory lesson: every lesson source (course database, name lesson, review lesson,
// personal lessons) becomes this model before any screen sees it.
import type { ContentSummary } from '@generated/catalogSummary';
import { pickLocalizedValue, type LocalizedText } from '../base/i18n/pickLocalized';

export type { ContentSummary, LocalizedText };

/**
 * The text of a `LocalizedText` for a locale: the locale, its content locale, English, then any text.
 *
 * Language fallback has one owner per concern. A text missing from a translation is filled with
 * English by the content builder, so a course database holds every text in its own locale. Which
 * edition an interface language reads is the language registry's `contentLanguageCode`, and a
 * locale without an edition reads the English one (the manifest's `resolveContentLocale`).
 * `normalizeLesson` and the summary only label texts with the locale they were read in. This chain
 * matters only for the app's own tables that lack a locale, such as the review lesson's title.
 */
export const localizedText = pickLocalizedValue;

export interface VocabularyItem {
  thai: string;
  phonetic: string;
  translations: LocalizedText;
  zhuyin?: string;
  hanzi?: string;
  /** The word's audio address; empty when no storage bucket is configured. */
  audioUrl: string;
}

export interface CulturalNoteItem {
  type: 'CULTURAL_NOTE';
  title: LocalizedText;
  /** Markdown. */
  content: LocalizedText;
}

export interface MatchingItem {
  type: 'MATCHING';
  prompt: LocalizedText;
  pairs: { prompt: LocalizedText; answer: LocalizedText }[];
}

export interface MultipleChoiceItem {
  type: 'MULTIPLE_CHOICE';
  prompt: LocalizedText;
  questions: { question: LocalizedText; options: LocalizedText[]; correctIndex: number }[];
}

export interface FillInTheBlankSentence {
  start: LocalizedText;
  /** The expected Thai text; "/" separates accepted alternatives. */
  correctAnswer: string;
  end: LocalizedText;
  options?: string[];
}

export interface FillInTheBlankItem {
  type: 'FILL_IN_THE_BLANK';
  prompt: LocalizedText;
  sentences: FillInTheBlankSentence[];
}

export interface JumbledSentence {
  correctOrder: string[];
  hint?: LocalizedText;
  /** The word bank in display order, when a source supplies one. */
  tokens?: string[];
}

export interface JumbledSentenceItem {
  type: 'JUMBLED_SENTENCE';
  prompt: LocalizedText;
  sentences: JumbledSentence[];
}

export type KnownWorksheetItem = CulturalNoteItem | MatchingItem | MultipleChoiceItem | FillInTheBlankItem | JumbledSentenceItem;

/** An item of a type this version does not know: carried through as stored, shown as nothing. */
export interface OtherWorksheetItem {
  type: string;
  [key: string]: unknown;
}

export type WorksheetItem = KnownWorksheetItem | OtherWorksheetItem;

export const WORKSHEET_ITEM_TYPES = ['CULTURAL_NOTE', 'MATCHING', 'MULTIPLE_CHOICE', 'FILL_IN_THE_BLANK', 'JUMBLED_SENTENCE'] as const;

export function isKnownWorksheetItem(item: WorksheetItem): item is KnownWorksheetItem {
  return (WORKSHEET_ITEM_TYPES as readonly string[]).includes(item.type);
}

export interface ConversationLine {
  speaker: string;
  line: LocalizedText;
}

export interface ListeningSpeakingBlock {
  speakingPrompt: LocalizedText;
  phoneticPrompt: LocalizedText;
  /** "read" when absent. */
  speakingType?: string;
  conversation?: ConversationLine[];
  comprehensionQuestions?: MultipleChoiceItem;
}

export interface WorksheetPhonetic {
  romanization: string;
  zhuyin: string;
  hanzi: string;
}

export interface Lesson {
  id: string;
  title: LocalizedText;
  /** Only on lessons built from a catalog row or from the built-in summary. */
  contentSummary?: ContentSummary;
  vocabulary: VocabularyItem[];
  worksheet: WorksheetItem[];
  worksheetPhonetics?: Record<string, WorksheetPhonetic>;
  listeningSpeaking: ListeningSpeakingBlock | null;
  menuImage?: string;
  isCustom?: boolean;
  customWordIds?: string[];
  generatedAt?: unknown;
}

/** A lesson's size before it is loaded: the stored exercise count, else its non-note items. */
export function exerciseCountOf(lesson: Lesson): number {
  return lesson.contentSummary?.exerciseCount ?? lesson.worksheet.filter((item) => item.type !== 'CULTURAL_NOTE').length;
}
