// Pronunciation guides for Thai text: a lesson's vocabulary (and its worksheet phonetics) as an
// annotation dictionary, and one annotation written in a display mode.
import type { ThaiDisplayMode } from '../../base/i18n/registry';

export interface Annotation {
  romanization: string;
  zhuyin?: string;
  hanzi?: string;
}

/** Thai text → its annotation. */
export type AnnotationDictionary = Record<string, Annotation>;

/** What a dictionary is built from: a lesson's words with their guides. */
export interface AnnotatedWord {
  thai: string;
  phonetic: string;
  zhuyin?: string;
  hanzi?: string;
}

/** Extra annotations by Thai text; entries without a romanization are ignored. */
export type ExtraPhonetics = Readonly<Record<string, { romanization?: unknown; zhuyin?: unknown; hanzi?: unknown }>>;

const optional = (value: unknown) => (typeof value === 'string' && value !== '' ? value : undefined);

function annotation(romanization: string, zhuyin: unknown, hanzi: unknown): Annotation {
  const result: Annotation = { romanization };
  const z = optional(zhuyin);
  const h = optional(hanzi);
  if (z !== undefined) result.zhuyin = z;
  if (h !== undefined) result.hanzi = h;
  return result;
}

const parts = (text: string) => text.split('/').map((part) => part.trim());

/**
 * Each word maps its Thai to its guides. A word written as alternatives ("ก/ข") whose
 * romanization has as many parts also makes each alternative known, unless it is known already.
 * The extra phonetics then add or override entries.
 */
export function buildAnnotationDictionary(lesson: { vocabulary: readonly AnnotatedWord[] }, extraPhonetics: ExtraPhonetics = {}): AnnotationDictionary {
  const dictionary: AnnotationDictionary = {};
  for (const word of lesson.vocabulary) {
    if (word.thai.trim() === '' || word.phonetic.trim() === '') continue;
    dictionary[word.thai] = annotation(word.phonetic, word.zhuyin, word.hanzi);
    const thaiParts = parts(word.thai);
    const romanParts = parts(word.phonetic);
    if (thaiParts.length < 2 || thaiParts.some((part) => part === '') || romanParts.length !== thaiParts.length) continue;
    const zhuyinParts = word.zhuyin === undefined ? [] : parts(word.zhuyin);
    const hanziParts = word.hanzi === undefined ? [] : parts(word.hanzi);
    thaiParts.forEach((thai, index) => {
      dictionary[thai] ??= annotation(romanParts[index]!, zhuyinParts[index], hanziParts[index]);
    });
  }
  for (const [thai, extra] of Object.entries(extraPhonetics)) {
    const romanization = optional(extra?.romanization);
    if (romanization !== undefined) dictionary[thai] = annotation(romanization, extra.zhuyin, extra.hanzi);
  }
  return dictionary;
}

/** The annotation in a phonetic mode; Zhuyin and Hanzi fall back to the romanization. */
export function formatAnnotationForMode(annotation: Annotation, mode: ThaiDisplayMode): string {
  switch (mode) {
    case 'thai':
      throw new Error('formatAnnotationForMode cannot format thai text without the original Thai source text');
    case 'zhuyin':
      return annotation.zhuyin ?? annotation.romanization;
    case 'hanzi':
      return annotation.hanzi ?? annotation.romanization;
    default:
      return annotation.romanization;
  }
}
