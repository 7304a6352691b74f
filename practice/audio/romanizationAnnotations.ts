// Zhuyin and Chinese-character sound-alikes for Thai romanizations, for Taiwanese and Chinese
// learners. Failures never surface: the romanization stands in for what is missing.
import { thinkingConfig, userTurn, type ModelClient, type ModelRequest, type ResponseSchema } from '../../assistant';

export interface ChineseAid {
  romanization: string;
  zhuyin: string;
  hanzi: string;
}

export const ANNOTATION_BATCH_SIZE = 40;
const ANNOTATION_TIMEOUT = { ms: 30_000, message: 'Chinese phonetic annotation timed out.' };

const AID_SCHEMA: ResponseSchema = {
  type: 'array',
  description: 'One entry per input romanization, in input order.',
  items: {
    type: 'object',
    properties: {
      romanization: { type: 'string', description: 'The input romanization, echoed unchanged.' },
      zhuyin: { type: 'string', description: 'Taiwanese Zhuyin (Bopomofo) approximation of the sound, with tone marks.' },
      hanzi: { type: 'string', description: 'Traditional Chinese characters chosen for their sound (a transliteration, never a translation).' },
    },
    required: ['romanization', 'zhuyin', 'hanzi'],
  },
};

function annotationPrompt(batch: readonly string[]): string {
  return [
    "The inputs below are Thai words and phrases written in Orvana's own romanization: tone accents (à low, â falling, á high, ǎ rising, no mark for mid), the vowels ʉ, ɛ, ɔ and ə, doubled letters for long vowels, ŋ, and hyphens between syllables.",
    'For each input give:',
    '- romanization: the input, echoed unchanged;',
    '- zhuyin: a Taiwanese Zhuyin (Bopomofo) approximation of how it sounds, with Zhuyin tone marks;',
    '- hanzi: a sound-based transliteration in Chinese characters, as used for foreign names. Never translate the meaning.',
    'Return a JSON list with one entry per input, in the same order as the inputs. When unsure, give your best guess rather than leaving a field empty.',
    'Examples:',
    '- sà-wàt-dii → zhuyin "ㄙㄚˇㄨㄚˋㄉㄧ˙", hanzi "薩瓦迪"',
    '- khɔ̀ɔp-khun → zhuyin "ㄎㄛㄅˇㄎㄨㄣ˙", hanzi "扣昆"',
    'Inputs:',
    JSON.stringify(batch),
  ].join('\n');
}

function batchRequest(batch: readonly string[]): ModelRequest {
  return {
    model: 'FLASH',
    contents: userTurn(annotationPrompt(batch)),
    generationConfig: { thinkingConfig: thinkingConfig('LOW'), responseSchema: AID_SCHEMA },
  };
}

const textOr = (value: unknown, fallback: string) => (typeof value === 'string' && value.trim() ? value : fallback);

export function romanizationOnly(romanization: string): ChineseAid {
  return { romanization, zhuyin: romanization, hanzi: romanization };
}

/** The answer's aids matched to the batch by their echoed romanization. */
function matchAnswers(batch: readonly string[], answer: unknown): ChineseAid[] {
  if (!Array.isArray(answer)) throw new Error('The annotation answer is not a list.');
  const byRomanization = new Map<string, Record<string, unknown>>();
  for (const entry of answer) {
    if (typeof entry === 'object' && entry !== null && typeof entry.romanization === 'string') {
      byRomanization.set(entry.romanization.trim(), entry as Record<string, unknown>);
    }
  }
  return batch.map((romanization) => {
    const entry = byRomanization.get(romanization);
    return { romanization, zhuyin: textOr(entry?.zhuyin, romanization), hanzi: textOr(entry?.hanzi, romanization) };
  });
}

export type RomanizationAnnotator = (romanizations: readonly string[]) => Promise<Map<string, ChineseAid>>;

/** An annotator with its own cache of answered romanizations (the app keeps one for the page). */
export function createRomanizationAnnotator(model: ModelClient): RomanizationAnnotator {
  const cache = new Map<string, ChineseAid>();

  async function annotateBatch(batch: readonly string[]): Promise<ChineseAid[]> {
    try {
      const answer = await model.generateJson<unknown>(batchRequest(batch), { label: 'Chinese phonetic annotation', timeout: ANNOTATION_TIMEOUT });
      const aids = matchAnswers(batch, answer);
      for (const aid of aids) cache.set(aid.romanization, aid);
      return aids;
    } catch (error) {
      console.warn('[ChinesePhoneticService] Falling back to romanization after annotation failure:', error);
      return batch.map(romanizationOnly);
    }
  }

  return async (romanizations) => {
    const wanted = [...new Set(romanizations.map((text) => text.trim()).filter(Boolean))];
    const missing = wanted.filter((romanization) => !cache.has(romanization));
    const batches: string[][] = [];
    for (let i = 0; i < missing.length; i += ANNOTATION_BATCH_SIZE) batches.push(missing.slice(i, i + ANNOTATION_BATCH_SIZE));
    const answered = (await Promise.all(batches.map(annotateBatch))).flat();
    const result = new Map<string, ChineseAid>();
    const fresh = new Map(answered.map((aid) => [aid.romanization, aid]));
    for (const romanization of wanted) result.set(romanization, cache.get(romanization) ?? fresh.get(romanization)!);
    return result;
  };
}
