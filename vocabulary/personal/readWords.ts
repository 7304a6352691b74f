// What the language model reads for the add-word dialog: the words a learner meant in free
// notes, and the Thai words visible in a photo.
import { MODEL_TIMEOUT_MS, ROMANIZATION_RULES, thinkingConfig, userTurn, type ModelClient, type ResponseSchema } from '../../assistant';
import type { WordDraft } from './customWords';

const NOTES_FAILED_MESSAGE = 'Processing failed. Please try again.';
const PHOTO_FAILED_MESSAGE = 'Failed to process image. Please try again.';
const MAX_PHOTO_WORDS = 15;

const WORD_SCHEMA: ResponseSchema = {
  type: 'object',
  properties: {
    thai: { type: 'string', description: 'The word or short phrase in Thai script' },
    phonetic: { type: 'string', description: 'Romanized pronunciation with tone marks' },
    translation: { type: 'string', description: "One short translation in the learner's language" },
  },
  required: ['thai', 'phonetic', 'translation'],
};

const TONE_CONVENTION = 'Tones: mid unmarked, low with a grave accent (à), falling with a circumflex (â), high with an acute accent (á), rising with a caron (ǎ).';

/** The words of an answer that carry Thai; text fields trimmed. */
function draftsOf(value: unknown): WordDraft[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((raw) => {
    const word = (typeof raw === 'object' && raw !== null ? raw : {}) as Record<string, unknown>;
    const field = (name: string) => (typeof word[name] === 'string' ? (word[name] as string).trim() : '');
    return field('thai') ? [{ thai: field('thai'), phonetic: field('phonetic'), translation: field('translation') }] : [];
  });
}

/** The Thai words a learner wants to save, read from their notes in any form. */
export async function processCustomWords(model: ModelClient, notes: string, languageName: string): Promise<WordDraft[]> {
  const prompt = [
    'A learner of Thai wrote these notes about words they want to save:',
    `"""${notes}"""`,
    `The learner's language is ${languageName}.`,
    'Find every Thai word or phrase they want to save, in whatever form it is written: lists, sentences, Thai script, romanization or a mix.',
    "Use the learner's context to pick the word they mean, and give it in proper Thai script.",
    "Give its romanization keeping the learner's own spelling; you may add tone marks and hyphens, and re-spell only when they clearly wrote a different word.",
    TONE_CONVENTION,
    `Give one short, practical translation in ${languageName}, preferring the meaning the learner gave; two only for genuinely distinct meanings, never a list of synonyms.`,
    'Return each word once, in the order the learner wrote them, and add no word of your own.',
  ].join('\n');
  const answer = await model.generateJson<unknown>(
    {
      model: 'FLASH',
      contents: userTurn(prompt),
      generationConfig: { responseSchema: { type: 'array', items: WORD_SCHEMA }, thinkingConfig: thinkingConfig('LOW') },
    },
    { label: 'custom words', timeout: { ms: MODEL_TIMEOUT_MS.MEDIUM, message: NOTES_FAILED_MESSAGE } },
  );
  return draftsOf(answer);
}

export type PhotoReading = { success: true; words: WordDraft[] } | { success: false; errorCode: 'no-thai-found' | 'processing-failed' };

/** The picture types the model reads as they are; anything else is sent as JPEG. */
function photoMimeType(type: string | undefined): string {
  return ['image/png', 'image/jpeg', 'image/webp', 'image/gif'].includes(type ?? '') ? type! : 'image/jpeg';
}

/** The distinct Thai words visible in a photo (menus, signs, labels), at most 15. */
export async function extractThaiFromImage(model: ModelClient, base64Image: string, mimeType: string, languageName: string): Promise<PhotoReading> {
  const prompt = [
    'List every distinct Thai word or short phrase visible in this picture (menus, signs, labels).',
    `For each give the Thai exactly as written, its romanization and a short translation in ${languageName}.`,
    ROMANIZATION_RULES,
    `No duplicates; at most ${MAX_PHOTO_WORDS} words.`,
    'If the picture is unclear or shows no Thai, answer found = false with a short explanation in error.',
  ].join('\n');
  const schema: ResponseSchema = {
    type: 'object',
    properties: { found: { type: 'boolean' }, error: { type: 'string' }, words: { type: 'array', items: WORD_SCHEMA } },
    required: ['found'],
  };
  try {
    const answer = await model.generateJson<{ found?: unknown; words?: unknown }>(
      {
        model: 'FLASH',
        contents: userTurn(prompt, [{ inlineData: { mimeType: photoMimeType(mimeType), data: base64Image } }]),
        generationConfig: { responseSchema: schema, thinkingConfig: thinkingConfig('HIGH') },
      },
      { label: 'photo words', timeout: { ms: MODEL_TIMEOUT_MS.MEDIUM, message: PHOTO_FAILED_MESSAGE } },
    );
    const words = draftsOf(answer.words).slice(0, MAX_PHOTO_WORDS);
    return answer.found === true && words.length > 0 ? { success: true, words } : { success: false, errorCode: 'no-thai-found' };
  } catch (error) {
    console.warn('Image extraction failed:', error);
    return { success: false, errorCode: 'processing-failed' };
  }
}
