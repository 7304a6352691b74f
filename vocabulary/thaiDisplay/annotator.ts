// Rewrites the Thai in a text into a display mode, word by word, from an annotation dictionary.
import type { ThaiDisplayMode } from '../../base/i18n/registry';
import { formatAnnotationForMode, type Annotation, type AnnotationDictionary } from './annotations';
import { hasThai, replaceThaiRuns } from './thaiText';

export type ThaiAnnotator = (text: string, mode: ThaiDisplayMode) => string;

interface Piece {
  text: string;
  known: boolean;
}

/**
 * An annotator over the dictionary. Each run of Thai is replaced whole when it is a key;
 * otherwise it is cut from the left into the longest keys found, and characters no key covers
 * stay as Thai. A run in which nothing is known stays as it was.
 */
export function makeThaiAnnotator(dictionary: AnnotationDictionary): ThaiAnnotator {
  const exact = new Map<string, Annotation>();
  const byFirst = new Map<string, string[]>();
  for (const [key, annotation] of Object.entries(dictionary)) {
    const normalized = key.normalize('NFC');
    if (!hasThai(normalized)) continue;
    exact.set(normalized, annotation);
    const first = normalized[0]!;
    const keys = byFirst.get(first) ?? [];
    if (!keys.includes(normalized)) keys.push(normalized);
    byFirst.set(first, keys);
  }
  for (const keys of byFirst.values()) keys.sort((a, b) => b.length - a.length);

  function annotateRun(raw: string, mode: ThaiDisplayMode): string {
    const run = raw.normalize('NFC');
    const whole = exact.get(run);
    if (whole) return formatAnnotationForMode(whole, mode);
    const pieces: Piece[] = [];
    for (let at = 0; at < run.length; ) {
      const longer = byFirst.get(run[at]!)?.find((key) => key.length > 1 && run.startsWith(key, at));
      if (longer) {
        pieces.push({ text: formatAnnotationForMode(exact.get(longer)!, mode), known: true });
        at += longer.length;
        continue;
      }
      const single = exact.get(run[at]!);
      pieces.push(single ? { text: formatAnnotationForMode(single, mode), known: true } : { text: run[at]!, known: false });
      at += 1;
    }
    if (!pieces.some((piece) => piece.known)) return raw;
    const separator = mode === 'hanzi' ? '' : ' ';
    return pieces.map((piece, index) => (index > 0 && (piece.known || pieces[index - 1]!.known) ? separator : '') + piece.text).join('');
  }

  return (text, mode) => (mode === 'thai' || !hasThai(text) ? text : replaceThaiRuns(text, (run) => annotateRun(run, mode)));
}

/**
 * For the Chinese modes, every key whose annotation differs from it is replaced everywhere in the
 * text, longest keys first; Thai and romanization leave the text as it is.
 */
export function replaceThaiForMode(text: string, mode: ThaiDisplayMode, dictionary: AnnotationDictionary): string {
  if (mode === 'thai' || mode === 'romanization') return text;
  const replacements = Object.entries(dictionary)
    .map(([key, annotation]) => [key, formatAnnotationForMode(annotation, mode)] as const)
    .filter(([key, shown]) => shown !== '' && shown !== key)
    .sort(([a], [b]) => b.length - a.length);
  let result = text;
  for (const [key, shown] of replacements) result = result.split(key).join(shown);
  return result;
}
