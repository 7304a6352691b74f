// Where romanizations from beyond the lesson come in: an offline romanizer (the dictionary's)
// annotates whole runs of Thai that the lesson's own dictionary does not know. The lesson's
// vocabulary and worksheet phonetics always win over it.
import { serviceKey } from '../../base/services/registry';
import type { AnnotationDictionary } from './annotations';
import { thaiRuns } from './thaiText';

/** Romanizes Thai text offline; null for text it cannot romanize. */
export type ThaiRomanizer = (thai: string) => Promise<string | null>;

/** The app's romanizer; null until one is provided, and the lesson's words are all there is. */
export const THAI_ROMANIZER = serviceKey<ThaiRomanizer | null>('thaiRomanizer');

/** The dictionary, with romanizations for the runs of Thai in `texts` that it lacks as whole keys. */
export async function withRomanizedRuns(dictionary: AnnotationDictionary, texts: readonly string[], romanize: ThaiRomanizer | null): Promise<AnnotationDictionary> {
  if (!romanize) return dictionary;
  const known = new Set(Object.keys(dictionary).map((key) => key.normalize('NFC')));
  const runs = [...new Set(texts.flatMap(thaiRuns).map((run) => run.normalize('NFC')))].filter((run) => !known.has(run));
  const added: AnnotationDictionary = {};
  await Promise.all(
    runs.map(async (run) => {
      try {
        const romanization = await romanize(run);
        if (romanization) added[run] = { romanization };
      } catch (error) {
        console.warn('Failed to romanize Thai text:', error);
      }
    }),
  );
  return { ...added, ...dictionary };
}
