// What Deep Explain asks the model: the card's metadata as JSON, a long explanation, and
// follow-up questions, and how the metadata answer is tidied.
import type { ResponseSchema } from '../../assistant';
import { countPhraseWords } from '../../vocabulary/thaiDisplay';
import { LANGUAGES } from '../../base/i18n/registry';

export type ExplainMode = 'word' | 'sentence';

export const REGISTERS = ['Slang', 'Street Slang', 'Casual', 'Standard', 'Formal', 'Literary', 'Royal', 'Swear Word'] as const;
export type Register = (typeof REGISTERS)[number];
export const TONES = ['Mid', 'Low', 'Falling', 'High', 'Rising'] as const;

export interface DeepExplainHeader {
  otherTranslations?: string[];
  tone?: string;
  register?: Register;
  badges?: string[];
}

export interface DeepExplainResult {
  mode: ExplainMode;
  /** Markdown. */
  deepDive: string;
  header?: DeepExplainHeader;
}

export interface ExplainCard {
  thai: string;
  romanization: string;
  translation: string;
  /** Locale → translation, for every locale that has one. */
  translations: Readonly<Record<string, unknown>>;
  locale: string;
}

export function explainMode(thai: string, romanization: string): ExplainMode {
  const text = thai.trim();
  if (text === '') return 'word';
  const words = countPhraseWords(text, romanization);
  if (/[!?.,;:]/.test(text) || words >= 5 || (/\s/.test(text) && words >= 4)) return 'sentence';
  return 'word';
}

export const HEADER_SCHEMA: ResponseSchema = {
  type: 'object',
  properties: {
    otherTranslations: { type: 'array', items: { type: 'string' }, description: 'Other common translations in the learner language' },
    tone: { type: 'string', description: 'Tone of a single syllable word: Mid, Low, Falling, High or Rising' },
    register: { type: 'string', enum: [...REGISTERS] },
    badges: { type: 'array', items: { type: 'string' }, description: 'Two to four short tags in the learner language' },
  },
};

const languageName = (code: string) => LANGUAGES.find((language) => language.code === code)?.name ?? code;

function flashcardBlock(card: ExplainCard, mode: ExplainMode): string {
  return ['FLASHCARD', `Thai: ${card.thai}`, `Romanization: ${card.romanization}`, `Translation (${languageName(card.locale)}): ${card.translation}`, `Mode: ${mode}`].join('\n');
}

function referenceTranslations(card: ExplainCard): string {
  const lines = Object.entries(card.translations)
    .filter(([, text]) => typeof text === 'string' && text.trim() !== '')
    .map(([code, text]) => `- ${languageName(code)}: ${(text as string).trim()}`);
  return ['REFERENCE TRANSLATIONS', ...(lines.length > 0 ? lines : ['- No additional translations available'])].join('\n');
}

export function metadataPrompt(card: ExplainCard, mode: ExplainMode): string {
  return [
    'Extract metadata for this Thai flashcard. This is metadata only, not the explanation.',
    flashcardBlock(card, mode),
    referenceTranslations(card),
    [
      'FIELDS',
      `- otherTranslations: other common ways to say it in ${languageName(card.locale)}.`,
      '- tone: for a single-syllable word, its tone.',
      `- register: one of ${REGISTERS.join(', ')}.`,
      `- badges: two to four short tags written in ${languageName(card.locale)}.`,
    ].join('\n'),
    ['RULES', '- Omit any field you are unsure of.', '- Keep badges short.', '- No explanation.', '- In sentence mode omit the tone unless it is useful.'].join('\n'),
  ].join('\n\n');
}

export const CONTENT_STRATEGY = [
  '=== DEEP EXPLAIN ===',
  '- Start from the cultural context in which Thai people use this.',
  '- Anticipate what a speaker of the learner language is likely to misunderstand.',
  '- Paint short scenes rather than listing example sentences.',
  '- Give one insight that makes it "click", and a memory anchor when it comes naturally.',
  '- This is not a dictionary entry.',
].join('\n');

export function explanationPrompt(card: ExplainCard, mode: ExplainMode): string {
  return [
    'Write a Deep Explain note for this Thai flashcard.',
    flashcardBlock(card, mode),
    `WHAT THE LEARNER ALREADY SEES\nThe Thai, its romanization and the translation "${card.translation}".`,
    referenceTranslations(card),
    'OUTPUT\nThe explanation text only: one long-form note, no headings, no labels.',
    'FORMATTING\nLight Markdown: sparing bold, an occasional list of 2–4 items, no headers.',
    'DEPTH TARGET\nAbout 250–400 words: deep enough to change how the learner uses it.',
    mode === 'word'
      ? 'MODE GUIDANCE\nExplain the word: what it really means to Thai speakers, where it sits among near-synonyms, and how it behaves in speech.'
      : 'MODE GUIDANCE\nExplain the sentence: how it is built, what each part contributes, and when a Thai speaker would say it this way.',
  ].join('\n\n');
}

/** The four preset follow-ups: their label keys and instructions. */
export const FOLLOW_UP_PRESETS = [
  {
    labelKey: 'infoPanelPresetConversation',
    prompt: 'Write a 2–4 exchange dialogue that uses it. For each line give the Thai script, the transliteration and the translation, then a short usage note.',
  },
  { labelKey: 'infoPanelPresetCompare', prompt: 'Compare it with 2–3 words it is easily confused with, and explain the differences.' },
  { labelKey: 'infoPanelPresetBreakdown', prompt: 'Break it down: its internal structure, components, tone rules and recurring patterns.' },
  {
    labelKey: 'infoPanelPresetSayThis',
    prompt: 'How do I say this well? Pronunciation pitfalls, particles in casual versus polite speech, and when to use or avoid it.',
  },
] as const;

export const questionPrompt = (question: string) => `Answer this question directly and concisely: "${question.trim()}"`;

export function followUpContext(card: ExplainCard, explanation: string): string {
  return [
    `We are discussing the Thai flashcard ${card.thai} (${card.romanization}), "${card.translation}".`,
    'Your earlier explanation, for context (do not repeat it):',
    explanation,
  ].join('\n\n');
}

const trimmedList = (value: unknown) =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string').map((entry) => entry.trim()).filter(Boolean) : [];

const TONE_MATCHES: ReadonlyArray<[string, string]> = [
  ['mid', 'Mid'],
  ['low', 'Low'],
  ['fall', 'Falling'],
  ['high', 'High'],
  ['ris', 'Rising'],
];
const REGISTER_MATCHES: ReadonlyArray<[string, Register]> = [
  ['street slang', 'Street Slang'],
  ['slang', 'Slang'],
  ['casual', 'Casual'],
  ['common', 'Casual'],
  ['standard', 'Standard'],
  ['neutral', 'Standard'],
  ['formal', 'Formal'],
  ['literary', 'Literary'],
  ['royal', 'Royal'],
  ['swear', 'Swear Word'],
  ['curse', 'Swear Word'],
];

/** The metadata answer as the panel shows it; anything unclear is left out. */
export function normalizeHeader(raw: unknown): DeepExplainHeader {
  const record = (typeof raw === 'object' && raw !== null ? raw : {}) as Record<string, unknown>;
  const header: DeepExplainHeader = {};
  const translations = trimmedList(record.otherTranslations);
  if (translations.length > 0) header.otherTranslations = translations;
  const badges = trimmedList(record.badges);
  if (badges.length > 0) header.badges = badges;
  if (typeof record.tone === 'string' && record.tone.trim()) {
    const tone = record.tone.trim();
    header.tone = TONE_MATCHES.find(([part]) => tone.toLowerCase().includes(part))?.[1] ?? tone;
  }
  if (typeof record.register === 'string') {
    const register = record.register.toLowerCase();
    const found = REGISTER_MATCHES.find(([part]) => register.includes(part));
    if (found) header.register = found[1];
  }
  return header;
}
