// Counting Thai words: the platform's Thai word breaker where there is one, else an estimate of
// one word per five characters.

/** Splits text into segments, marking those that are words. */
export type WordBreaker = (text: string) => Iterable<{ isWordLike?: boolean }>;

const CHARACTERS_PER_WORD = 5;

function platformBreaker(): WordBreaker | null {
  if (typeof Intl === 'undefined' || typeof Intl.Segmenter !== 'function') return null;
  const segmenter = new Intl.Segmenter('th', { granularity: 'word' });
  return (text) => segmenter.segment(text);
}

function estimate(text: string): number {
  return Math.max(1, Math.ceil(text.replace(/\s/g, '').length / CHARACTERS_PER_WORD));
}

export function countThaiWords(text: string, breaker: WordBreaker | null = platformBreaker()): number {
  if (text.trim() === '') return 0;
  if (!breaker) return estimate(text);
  try {
    let words = 0;
    for (const segment of breaker(text)) if (segment.isWordLike) words += 1;
    return words;
  } catch (error) {
    console.warn('Thai word breaking failed; estimating the word count:', error);
    return estimate(text);
  }
}

/** Words of a phrase: its romanization's words when there is one, else the Thai counted. */
export function countPhraseWords(thai: string, romanization: string, breaker?: WordBreaker | null): number {
  const words = romanization.trim().split(/\s+/).filter(Boolean);
  return words.length > 0 ? words.length : countThaiWords(thai, breaker);
}
