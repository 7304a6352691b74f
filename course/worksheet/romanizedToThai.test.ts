import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createScriptedModel } from '../../assistant/testing/scriptedTransport';
import { convertRomanizedToThai } from './romanizedToThai';

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('convertRomanizedToThai', () => {
  it('asks the light model once, with minimal thinking and a one-field schema', async () => {
    const model = createScriptedModel([{ text: '{"thaiScript": " เป็น "}' }]);
    await expect(convertRomanizedToThai(model.client, 'bpen')).resolves.toBe('เป็น');
    expect(model.requests).toEqual([
      {
        modelKey: 'FLASH_LITE_PREVIEW',
        modelId: 'gemini-3.5-flash-lite',
        contents: [{ role: 'user', parts: [{ text: 'Convert the following romanized (phonetic) Thai text into a single, accurate Thai script phrase: "bpen"' }] }],
        generationConfig: {
          responseMimeType: 'application/json',
          responseSchema: {
            type: 'object',
            properties: { thaiScript: { type: 'string', description: 'The converted Thai script. Should contain only Thai characters and spaces.' } },
            required: ['thaiScript'],
          },
          thinkingConfig: { thinkingLevel: 'minimal' },
        },
      },
    ]);
  });

  it('asks nothing for a blank text', async () => {
    const model = createScriptedModel([]);
    await expect(convertRomanizedToThai(model.client, '   ')).resolves.toBe('');
    expect(model.requests).toEqual([]);
  });

  it('gives "" for an answer that is not JSON, once the retries are spent, and for one without the field', async () => {
    const model = createScriptedModel([...Array(4).fill({ text: 'เป็น' }), { text: '{"thai": "เป็น"}' }]);
    const conversion = convertRomanizedToThai(model.client, 'bpen');
    await vi.runAllTimersAsync();
    await expect(conversion).resolves.toBe('');
    await expect(convertRomanizedToThai(model.client, 'bpen')).resolves.toBe('');
    expect(model.remaining()).toBe(0);
  });

  it('passes other failures on', async () => {
    const model = createScriptedModel([{ error: Object.assign(new Error('quota'), { status: 403 }) }]);
    await expect(convertRomanizedToThai(model.client, 'bpen')).rejects.toThrow('quota');
  });
});
