// Typing help for fill-in blanks: the vocabulary of this lesson and every lesson in memory,
// found by Thai (tone marks optional) or by romanization (marks and fine vowel distinctions
// optional), best matches first.
import { hasThai } from '../../vocabulary/thaiDisplay';
import type { VocabularyItem } from '../lesson';
import { relaxRomanKey, romanKey, thaiKey } from './textKeys';

export interface SuggestionEntry {
  word: VocabularyItem;
  romanized: string;
  relaxed: string;
  aliases: string[];
  thai: string;
}

export const MAX_SUGGESTIONS = 6;

/** Scores of a match; an entry that scores NO_MATCH is not suggested. */
const EXACT_THAI = -1;
const EXACT = 0;
const PREFIX = 1;
const RELAXED_EXACT = 2;
const RELAXED_PREFIX = 3;
const NO_MATCH = 4;

/** The keys a learner's spelling might produce: ə/ɤ as "e" or "er", ɔ as "aw" or left alone. */
function aliasesOf(phonetic: string): string[] {
  const bare = phonetic.normalize('NFKD').replace(/[\u0300-\u036f]/g, '');
  const keys = (text: string) => {
    const key = romanKey(text);
    return [key, relaxRomanKey(key)];
  };
  return [
    ...keys(bare.replace(/[əɤ]+/g, 'e').replace(/ɔ+/g, 'aw')),
    ...keys(bare.replace(/[əɤ]+/g, 'er').replace(/ɔ+/g, 'aw')),
    ...keys(bare.replace(/[əɤ]+/g, 'e')),
    ...keys(bare.replace(/[əɤ]+/g, 'er')),
  ];
}

export function suggestionEntry(word: VocabularyItem): SuggestionEntry {
  const romanized = romanKey(word.phonetic);
  return { word, romanized, relaxed: relaxRomanKey(romanized), aliases: aliasesOf(word.phonetic), thai: thaiKey(word.thai) };
}

/** The lesson's own words first, then every word of the lessons given (the catalog's), in order. */
export function buildSuggestionIndex(lessonWords: readonly VocabularyItem[], courseWords: readonly VocabularyItem[]): SuggestionEntry[] {
  return [...lessonWords, ...courseWords].map(suggestionEntry);
}

function score(entry: SuggestionEntry, typed: string, isThai: boolean, key: string, relaxed: string): number {
  const own = isThai ? entry.thai : entry.romanized;
  let best = own === key ? EXACT : own.startsWith(key) ? PREFIX : NO_MATCH;
  if (isThai && entry.word.thai === typed) best = EXACT_THAI;
  if (!isThai && relaxed !== '') {
    for (const candidate of [entry.relaxed, ...entry.aliases]) {
      if (candidate === relaxed) best = Math.min(best, RELAXED_EXACT);
      else if (candidate.startsWith(relaxed)) best = Math.min(best, RELAXED_PREFIX);
    }
  }
  return best;
}

/** At most six words for the typed text, best first, each Thai word once. */
export function suggestVocabulary(index: readonly SuggestionEntry[], text: string): VocabularyItem[] {
  const typed = text.trim();
  if (typed === '') return [];
  const isThai = hasThai(typed);
  const key = isThai ? thaiKey(typed) : romanKey(typed);
  if (key === '') return [];
  const relaxed = relaxRomanKey(key);
  const scored = index
    .map((entry, position) => ({ entry, position, score: score(entry, typed, isThai, key, relaxed) }))
    .filter(({ score: value }) => value < NO_MATCH)
    .sort((a, b) => a.score - b.score || a.position - b.position);
  const seen = new Set<string>();
  const words: VocabularyItem[] = [];
  for (const { entry } of scored) {
    if (seen.has(entry.word.thai)) continue;
    seen.add(entry.word.thai);
    words.push(entry.word);
    if (words.length === MAX_SUGGESTIONS) break;
  }
  return words;
}
