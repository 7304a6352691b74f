// The thirteen interface languages, in menu order.

import english from '../strings/en.json';

export type ThaiDisplayMode = 'thai' | 'romanization' | 'zhuyin' | 'hanzi';

export type StringTable = Readonly<Record<string, string>>;
/** Per plural key, a map from plural category ("one", "few", "many", "other", …) to a template. */
export type PluralForms = Readonly<Record<string, Readonly<Record<string, string>>>>;

/** The shape of one `base/strings/<code>.json` file. */
export interface LocaleStrings {
  core: StringTable;
  onboarding: StringTable;
  plurals?: PluralForms;
}

export interface FontSheet {
  id: string;
  href: string;
}

export interface LanguageRecord {
  code: string;
  name: string;
  nativeName: string;
  badge: string;
  documentLanguage: string;
  bodyClass: string | null;
  fontSheet: FontSheet | null;
  thaiTextDisplay: {
    modes: readonly ThaiDisplayMode[];
    labels: Readonly<Record<ThaiDisplayMode, string>>;
  };
  /** Used for plural rules and number and date formatting. */
  intlLocale: string;
  /** The language whose course edition and content texts the learner gets. */
  contentLanguageCode: string;
  features: { chinesePhonetics: boolean };
  loadCoreStrings: () => Promise<StringTable>;
  loadOnboardingStrings: () => Promise<StringTable>;
  /** Present only for languages whose plural forms are written out. */
  loadPluralForms: (() => Promise<PluralForms>) | null;
}

export const DEFAULT_LANGUAGE_CODE = 'en';

/** English is built in; every other language is a chunk of its own, loaded on demand. */
export const ENGLISH_TABLE: LocaleStrings = english;

const LATIN_MODES: readonly ThaiDisplayMode[] = ['thai', 'romanization'];
const JP_FONTS: FontSheet = { id: 'orvana-jp-fonts', href: '/fonts-jp.css?v=2026-08-27' };
const KR_FONTS: FontSheet = { id: 'orvana-kr-fonts', href: '/fonts-kr.css?v=2026-08-27' };
const SC_FONTS: FontSheet = { id: 'orvana-sc-fonts', href: '/fonts-sc.css?v=2026-08-27' };
const INTERNATIONAL_FONTS: FontSheet = {
  id: 'orvana-international-latin-fonts',
  href: '/fonts-international-latin.css?v=2026-08-27',
};
const CJK_FONTS: FontSheet = { id: 'orvana-cjk-fonts', href: '/fonts-cjk.css?v=2026-07-23' };

interface Definition {
  code: string;
  name: string;
  nativeName: string;
  badge: string;
  documentLanguage: string;
  bodyClass?: string;
  fontSheet?: FontSheet;
  modes?: readonly ThaiDisplayMode[];
  labels: [string, string, string, string];
  load: () => Promise<{ default: LocaleStrings }>;
  hasPluralForms?: boolean;
}

function record(definition: Definition): LanguageRecord {
  const [thai, romanization, zhuyin, hanzi] = definition.labels;
  const table = () => definition.load().then((module) => module.default);
  return {
    code: definition.code,
    name: definition.name,
    nativeName: definition.nativeName,
    badge: definition.badge,
    documentLanguage: definition.documentLanguage,
    bodyClass: definition.bodyClass ?? null,
    fontSheet: definition.fontSheet ?? null,
    thaiTextDisplay: { modes: definition.modes ?? LATIN_MODES, labels: { thai, romanization, zhuyin, hanzi } },
    intlLocale: definition.code,
    contentLanguageCode: definition.code,
    features: { chinesePhonetics: definition.code === 'zh-TW' },
    loadCoreStrings: () => table().then((strings) => strings.core),
    loadOnboardingStrings: () => table().then((strings) => strings.onboarding),
    loadPluralForms: definition.hasPluralForms ? () => table().then((strings) => strings.plurals ?? {}) : null,
  };
}

export const LANGUAGES: readonly LanguageRecord[] = [
  record({
    code: 'en', name: 'English', nativeName: 'English', badge: 'EN', documentLanguage: 'en',
    labels: ['Thai script', 'Romanization', 'Zhuyin', 'Hanzi'],
    load: async () => ({ default: ENGLISH_TABLE }), hasPluralForms: true,
  }),
  record({
    code: 'fr', name: 'French', nativeName: 'Français', badge: 'FR', documentLanguage: 'fr',
    labels: ['Écriture thaïe', 'Romanisation', 'Zhuyin', 'Hanzi'],
    load: () => import('../strings/fr.json'),
  }),
  record({
    code: 'pt-BR', name: 'Brazilian Portuguese', nativeName: 'Português (Brasil)', badge: 'PT', documentLanguage: 'pt-BR',
    labels: ['Escrita tailandesa', 'Romanização', 'Zhuyin', 'Hanzi'],
    load: () => import('../strings/pt-BR.json'),
  }),
  record({
    code: 'de-DE', name: 'German', nativeName: 'Deutsch', badge: 'DE', documentLanguage: 'de-DE',
    labels: ['Thailändische Schrift', 'Romanisierung', 'Zhuyin', 'Hanzi-Transkription'],
    load: () => import('../strings/de-DE.json'), hasPluralForms: true,
  }),
  record({
    code: 'id-ID', name: 'Indonesian', nativeName: 'Bahasa Indonesia', badge: 'ID', documentLanguage: 'id-ID',
    labels: ['Aksara Thai', 'Romanisasi', 'Zhuyin', 'Transliterasi Hanzi'],
    load: () => import('../strings/id-ID.json'),
  }),
  record({
    code: 'es-419', name: 'Latin American Spanish', nativeName: 'Español (Latinoamérica)', badge: 'ES', documentLanguage: 'es-419',
    labels: ['Escritura tailandesa', 'Romanización', 'Zhuyin', 'Transliteración con caracteres chinos'],
    load: () => import('../strings/es-419.json'), hasPluralForms: true,
  }),
  record({
    code: 'it-IT', name: 'Italian', nativeName: 'Italiano', badge: 'IT', documentLanguage: 'it-IT',
    labels: ['Scrittura thailandese', 'Romanizzazione', 'Zhuyin', 'Traslitterazione Hanzi'],
    load: () => import('../strings/it-IT.json'), hasPluralForms: true,
  }),
  record({
    code: 'ja-JP', name: 'Japanese', nativeName: '日本語', badge: '日', documentLanguage: 'ja-JP',
    bodyClass: 'lang-ja-JP', fontSheet: JP_FONTS,
    labels: ['タイ文字', 'ローマ字表記', '注音', '漢字音写'],
    load: () => import('../strings/ja-JP.json'),
  }),
  record({
    code: 'ko-KR', name: 'Korean', nativeName: '한국어', badge: '한', documentLanguage: 'ko-KR',
    bodyClass: 'lang-ko-KR', fontSheet: KR_FONTS,
    labels: ['태국 문자', '로마자 표기', '주음부호', '한자 음역'],
    load: () => import('../strings/ko-KR.json'),
  }),
  record({
    code: 'zh-CN', name: 'Mainland Mandarin', nativeName: '简体中文（中国大陆）', badge: '简', documentLanguage: 'zh-Hans-CN',
    bodyClass: 'lang-zh-CN', fontSheet: SC_FONTS,
    labels: ['泰文', '罗马拼音', '注音', '汉字注音'],
    load: () => import('../strings/zh-CN.json'),
  }),
  record({
    code: 'ru-RU', name: 'Russian', nativeName: 'Русский', badge: 'RU', documentLanguage: 'ru-RU',
    bodyClass: 'lang-ru-RU', fontSheet: INTERNATIONAL_FONTS,
    labels: ['Тайское письмо', 'Романизация', 'Чжуинь', 'Транскрипция иероглифами'],
    load: () => import('../strings/ru-RU.json'), hasPluralForms: true,
  }),
  record({
    code: 'vi-VN', name: 'Vietnamese', nativeName: 'Tiếng Việt', badge: 'VI', documentLanguage: 'vi-VN',
    bodyClass: 'lang-vi-VN', fontSheet: INTERNATIONAL_FONTS,
    labels: ['Chữ Thái', 'La-tinh hóa', 'Chú âm', 'Phiên âm Hán tự'],
    load: () => import('../strings/vi-VN.json'),
  }),
  record({
    code: 'zh-TW', name: 'Taiwanese Mandarin', nativeName: '國語 (臺灣)', badge: 'ZH', documentLanguage: 'zh-Hant-TW',
    bodyClass: 'lang-zh-TW', fontSheet: CJK_FONTS, modes: ['thai', 'romanization', 'zhuyin', 'hanzi'],
    labels: ['泰文', '羅馬拼音', '注音', '漢字音譯'],
    load: () => import('../strings/zh-TW.json'),
  }),
];

const BY_CODE = new Map(LANGUAGES.map((language) => [language.code, language]));

export function isSupportedLanguage(code: unknown): code is string {
  return typeof code === 'string' && BY_CODE.has(code);
}

/** The code's record, or English for anything else. */
export function resolveLanguage(code: unknown): LanguageRecord {
  return (isSupportedLanguage(code) ? BY_CODE.get(code) : undefined) ?? BY_CODE.get(DEFAULT_LANGUAGE_CODE)!;
}

/** The distinct codes among the resolved code, its content language and English, in that order. */
export function languageFallbackChain(code: unknown): string[] {
  const language = resolveLanguage(code);
  return [...new Set([language.code, language.contentLanguageCode, DEFAULT_LANGUAGE_CODE])];
}
