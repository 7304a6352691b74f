// Romanized Thai turned into Thai script by the language model: one cheap request whose answer
// is a single field. A blank text asks nothing; an answer that is not JSON gives "".
import { ModelParseError, thinkingConfig, userTurn, type ModelClient, type ResponseSchema } from '../../assistant';

const SCHEMA: ResponseSchema = {
  type: 'object',
  properties: {
    thaiScript: { type: 'string', description: 'The converted Thai script. Should contain only Thai characters and spaces.' },
  },
  required: ['thaiScript'],
};

export async function convertRomanizedToThai(model: ModelClient, text: string): Promise<string> {
  if (text.trim() === '') return '';
  const prompt = `Convert the following romanized (phonetic) Thai text into a single, accurate Thai script phrase: "${text}"`;
  try {
    const answer = await model.generateJson<{ thaiScript?: unknown }>(
      {
        model: 'FLASH_LITE_PREVIEW',
        contents: userTurn(prompt),
        generationConfig: { responseSchema: SCHEMA, thinkingConfig: thinkingConfig('MINIMAL') },
      },
      { label: 'Thai script conversion' },
    );
    return typeof answer?.thaiScript === 'string' ? answer.thaiScript.trim() : '';
  } catch (error) {
    if (error instanceof ModelParseError) return '';
    throw error;
  }
}
