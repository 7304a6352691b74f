import { describe, expect, it, vi } from 'vitest';
import type { TransportRequest } from '../../assistant';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { extractThaiFromImage, processCustomWords } from './readWords';

function promptOf(request: TransportRequest): string {
  const part = request.contents[0]!.parts.at(-1)!;
  return 'text' in part ? part.text : '';
}

describe('words from notes', () => {
  it('sends the notes verbatim with the language and keeps the words that carry Thai', async () => {
    const model = createScriptedModel([
      { text: JSON.stringify([{ thai: ' ข้าวผัด ', phonetic: 'khâao-phàt', translation: 'fried rice ' }, { thai: '', phonetic: 'x', translation: 'y' }, 'junk']) },
    ]);
    const words = await processCustomWords(model.client, 'the fried rice "khao pad" from the stall', 'French');
    expect(words).toEqual([{ thai: 'ข้าวผัด', phonetic: 'khâao-phàt', translation: 'fried rice' }]);
    expect(promptOf(model.requests[0]!)).toContain('"""the fried rice "khao pad" from the stall"""');
    expect(promptOf(model.requests[0]!)).toContain('French');
  });
});

describe('words from a photo', () => {
  const word = { thai: 'ทางออก', phonetic: 'thaaŋ-ɔ̀ɔk', translation: 'exit' };

  it.each([
    [{ found: true, words: [word] }, { success: true, words: [word] }],
    [{ found: true, words: [] }, { success: false, errorCode: 'no-thai-found' }],
    [{ found: false, error: 'blurred', words: [word] }, { success: false, errorCode: 'no-thai-found' }],
  ])('reads %j as %j', async (answer, reading) => {
    const model = createScriptedModel([{ text: JSON.stringify(answer) }]);
    expect(await extractThaiFromImage(model.client, 'AAAA', 'image/png', 'English')).toEqual(reading);
  });

  it('sends a picture type the model does not read as JPEG, and reports a failure as such', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const model = createScriptedModel([{ error: Object.assign(new Error('Request rejected'), { status: 400 }) }]);
    expect(await extractThaiFromImage(model.client, 'AAAA', 'image/heic', 'English')).toEqual({ success: false, errorCode: 'processing-failed' });
    expect(model.requests[0]!.contents[0]!.parts[0]).toEqual({ inlineData: { mimeType: 'image/jpeg', data: 'AAAA' } });
    expect(warn).toHaveBeenCalledWith('Image extraction failed:', expect.any(Error));
  });
});
