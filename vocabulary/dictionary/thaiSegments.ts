// Thai text in words, as the readers make them tappable, and the run of Thai around a tap.
import type { ThaiContext } from './entryTypes';

const THAI_ONLY = /^[\u0e00-\u0e7f]+$/u;

let wordBreaker: Intl.Segmenter | null | undefined;

function thaiWordBreaker(): Intl.Segmenter | null {
  if (wordBreaker === undefined) {
    try {
      wordBreaker = new Intl.Segmenter('th', { granularity: 'word' });
    } catch {
      wordBreaker = null;
    }
  }
  return wordBreaker;
}

/** Every segment of the platform's Thai word breaker, word-like or not; the whole text without one. */
export function segmentThaiWords(text: string): string[] {
  const breaker = thaiWordBreaker();
  if (!breaker) return text === '' ? [] : [text];
  try {
    return Array.from(breaker.segment(text), (part) => part.segment);
  } catch {
    return [text];
  }
}

/** True for a non-empty segment of Thai script only. */
export function isThaiSegment(segment: string): boolean {
  return THAI_ONLY.test(segment);
}

/** The Thai segments around a tapped one, at most `radius` on each side; null when it is not Thai. */
export function thaiContextWindow(segments: readonly string[], index: number, radius = 3): ThaiContext | null {
  const tapped = segments[index];
  if (tapped === undefined || !isThaiSegment(tapped)) return null;
  let first = index;
  while (first > 0 && index - first < radius && isThaiSegment(segments[first - 1]!)) first -= 1;
  let last = index;
  while (last < segments.length - 1 && last - index < radius && isThaiSegment(segments[last + 1]!)) last += 1;
  const start = segments.slice(first, index).join('').length;
  return { text: segments.slice(first, last + 1).join(''), start, end: start + tapped.length };
}
