// How far offline romanization reaches on the course's own Thai: the share of Thai words the
// dictionary romanizes, and, where a lesson gives its own romanization of a sentence, how many
// syllables agree. bench/run.mjs loads this module.
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { segmentThaiWords } from '../vocabulary/dictionary/thaiSegments';
import { builtDictionary } from '../vocabulary/dictionary/testing/builtDictionary';

const ROOT = resolve(import.meta.dirname, '..');
const LESSONS = join(ROOT, 'content/course/lessons');
const THAI_RUN = /[\u0e00-\u0e7f][\u0e00-\u0e7f\s]*[\u0e00-\u0e7f]|[\u0e00-\u0e7f]/gu;
const THAI_DIGITS = /^[๐-๙]+$/u;

export interface RomanizationCoverage {
  texts: number;
  thaiWords: number;
  romanizedWords: number;
  thaiLetters: number;
  romanizedLetters: number;
  /** Sentences the lessons romanize themselves (their speaking prompts). */
  pairedSentences: number;
  /** Syllables of ours that agree with the lesson's, in order (longest common run), with and without tones. */
  syllables: number;
  agreeingSyllables: number;
  agreeingWithoutTones: number;
  /** Paired sentences romanized in full, and those among them identical to the lesson's syllable for syllable. */
  fullSentences: number;
  identicalSentences: number;
  /** The words of the platform's word breaker that most often hold letters left in Thai. */
  commonUnknown: [string, number][];
}

type Json = string | number | boolean | null | Json[] | { [key: string]: Json };

/** Every Thai run in a lesson's texts, and the speaking prompt with the lesson's own romanization. */
function lessonTexts(lesson: { [key: string]: Json }): { thai: string[]; paired: { thai: string; romanization: string } | null } {
  const thai: string[] = [];
  const collect = (value: Json, key = ''): void => {
    if (typeof value === 'string') {
      // Vocabulary words are headwords by construction; only running text says something.
      if (key !== 'thai' && key !== 'phonetic') thai.push(...(value.match(THAI_RUN) ?? []));
    } else if (Array.isArray(value)) value.forEach((item) => collect(item, key));
    else if (value && typeof value === 'object') for (const [name, item] of Object.entries(value)) collect(item, name);
  };
  collect(lesson.worksheet ?? []);
  const speaking = lesson.listeningSpeaking as { speakingPrompt?: string; phoneticPrompt?: string } | undefined;
  const paired = speaking?.speakingPrompt && speaking.phoneticPrompt ? { thai: speaking.speakingPrompt, romanization: speaking.phoneticPrompt } : null;
  if (paired) thai.push(paired.thai);
  return { thai, paired };
}

const syllables = (romanization: string) =>
  romanization
    .normalize('NFC')
    .toLowerCase()
    .replace(/[.,?!…"“”'‘’()]/gu, ' ')
    .split(/[\s-]+/u)
    .filter((syllable) => syllable !== '');

const withoutTones = (syllable: string) => syllable.normalize('NFD').replace(/[\u0300-\u036f]/gu, '');

function commonRun(ours: readonly string[], theirs: readonly string[]): number {
  const row = new Array<number>(theirs.length + 1).fill(0);
  for (const syllable of ours) {
    let diagonal = 0;
    for (let j = 1; j <= theirs.length; j++) {
      const above = row[j]!;
      row[j] = syllable === theirs[j - 1] ? diagonal + 1 : Math.max(row[j]!, row[j - 1]!);
      diagonal = above;
    }
  }
  return row[theirs.length]!;
}

export async function measureRomanizationCoverage(): Promise<RomanizationCoverage> {
  const { dictionary } = builtDictionary(join(ROOT, 'build/content'));
  const figures: RomanizationCoverage = {
    texts: 0,
    thaiWords: 0,
    romanizedWords: 0,
    thaiLetters: 0,
    romanizedLetters: 0,
    pairedSentences: 0,
    syllables: 0,
    agreeingSyllables: 0,
    agreeingWithoutTones: 0,
    fullSentences: 0,
    identicalSentences: 0,
    commonUnknown: [],
  };
  const unknown = new Map<string, number>();
  for (const file of readdirSync(LESSONS).filter((name) => name.endsWith('.json'))) {
    const { thai, paired } = lessonTexts(JSON.parse(readFileSync(join(LESSONS, file), 'utf8')));
    for (const text of thai) {
      const result = await dictionary.romanizeThai(text);
      figures.texts += 1;
      for (const word of result.words) {
        if (THAI_DIGITS.test(word.thai)) continue;
        figures.thaiWords += 1;
        figures.thaiLetters += word.thai.length;
        if (word.romanization !== null) {
          figures.romanizedWords += 1;
          figures.romanizedLetters += word.thai.length;
        }
      }
      // Letters left over are often part of a word the dictionary lacks: name the word the breaker saw.
      const leftOver: [number, number][] = [];
      let at = 0;
      for (const word of result.words) {
        const start = text.indexOf(word.thai, at);
        if (start < 0) continue;
        at = start + word.thai.length;
        if (word.romanization === null) leftOver.push([start, at]);
      }
      let start = 0;
      for (const segment of segmentThaiWords(text)) {
        const end = start + segment.length;
        if (leftOver.some(([from, to]) => from < end && to > start)) unknown.set(segment, (unknown.get(segment) ?? 0) + 1);
        start = end;
      }
    }
    if (!paired) continue;
    const result = await dictionary.romanizeThai(paired.thai);
    const ours = result.words.flatMap((word) => (word.romanization === null ? [] : syllables(word.romanization)));
    const theirs = syllables(paired.romanization);
    figures.pairedSentences += 1;
    figures.syllables += ours.length;
    figures.agreeingSyllables += commonRun(ours, theirs);
    figures.agreeingWithoutTones += commonRun(ours.map(withoutTones), theirs.map(withoutTones));
    if (result.unknown.length === 0) {
      figures.fullSentences += 1;
      if (ours.join(' ') === theirs.join(' ')) figures.identicalSentences += 1;
    }
  }
  figures.commonUnknown = [...unknown].sort((a, b) => b[1] - a[1]).slice(0, 15);
  return figures;
}
