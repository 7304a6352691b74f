import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { memorySettings } from '../utils/testing/testServices';
import { createModelClient } from './modelClient';
import { ModelNotConfiguredError } from './modelErrors';
import { userTurn, type ModelRequest } from './modelRequest';
import { thinkingConfig } from './models';
import { transportFor } from './modelTransport';
import { NO_MODEL_TRANSPORT } from './noModelTransport';
import { createModelService } from './modelService/modelService';
import { NO_NAMES } from './modelService/serviceNames';
import { memoryModelHost } from './testing/memoryModelHost';
import { createScriptedModel } from './testing/scriptedTransport';
import { TimeoutError } from './withTimeout';

const STORY_REQUEST: ModelRequest = {
  systemInstruction: 'You write short stories.',
  contents: userTurn('Write a story about the market.'),
  generationConfig: { responseSchema: { type: 'object', properties: { title: { type: 'string' } } }, thinkingConfig: thinkingConfig() },
};

const http503 = () => Object.assign(new Error('[503 Service Unavailable] busy'), { code: 'fetch-error' });

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => vi.useRealTimers());

describe('transport choice', () => {
  const cloud = () => Promise.reject(new Error('not opened'));

  it("uses Firebase when the build names a project, else the learner's service once it offers chat, else none", async () => {
    const service = createModelService({ settings: memorySettings(), host: memoryModelHost() });
    expect(transportFor({ firebase: { apiKey: 'k', projectId: 'p', appId: 'a' } }, cloud, service)()).not.toBe(NO_MODEL_TRANSPORT);
    const chosen = transportFor({}, cloud, service);
    const client = createModelClient(chosen);
    expect([chosen(), client.isConfigured()]).toEqual([NO_MODEL_TRANSPORT, false]);

    await vi.waitFor(() => expect(service.getState().loaded).toBe(true));
    await service.save({ base: 'http://127.0.0.1:9/v1', names: { ...NO_NAMES, models: { FLASH: 'm', FLASH_LITE_PREVIEW: '', HYDROGEN: '' } }, key: '' });
    expect([chosen(), client.isConfigured()]).toEqual([service.transport, true]);

    await service.save({ base: '', names: service.getState().names, key: '' });
    expect([chosen(), client.isConfigured()]).toEqual([NO_MODEL_TRANSPORT, false]);
  });
});

describe('with no model configured', () => {
  const client = createModelClient(() => NO_MODEL_TRANSPORT);
  it.each([
    ['generateJson', () => client.generateJson(STORY_REQUEST, { label: 'story' }), 'generate'],
    ['streamJson', () => client.streamJson(STORY_REQUEST, { label: 'story', onPartial: () => undefined }), 'generateStream'],
    ['generateText', () => client.generateText(STORY_REQUEST), 'generate'],
  ] as const)('%s makes exactly one attempt and fails at once', async (_, call, method) => {
    const attempt = vi.spyOn(NO_MODEL_TRANSPORT, method);
    // No timer is advanced: a retry would leave this promise waiting forever.
    const error = await call().catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(ModelNotConfiguredError);
    expect(error).toMatchObject({ code: 'unimplemented', message: expect.stringContaining('No language model is configured') });
    expect((error as Error).message).not.toMatch(/unavailable/i);
    expect(attempt).toHaveBeenCalledTimes(1);
    expect(console.warn).not.toHaveBeenCalled();
  });
});

describe('generateJson', () => {
  it('sends the resolved model, the system instruction and a JSON answer type, and parses the answer', async () => {
    const scripted = createScriptedModel([{ text: '{"title": "ตลาดนัด"}' }]);
    await expect(scripted.client.generateJson(STORY_REQUEST, { label: 'story' })).resolves.toEqual({ title: 'ตลาดนัด' });
    expect(scripted.requests).toEqual([
      {
        modelKey: 'FLASH',
        modelId: 'gemini-3.8-flash',
        systemInstruction: 'You write short stories.',
        contents: [{ role: 'user', parts: [{ text: 'Write a story about the market.' }] }],
        generationConfig: { ...STORY_REQUEST.generationConfig, responseMimeType: 'application/json' },
      },
    ]);
  });

  it('names the chosen model by its identifier', async () => {
    const scripted = createScriptedModel([{ text: '{"thaiScript": "สวัสดี"}' }]);
    await scripted.client.generateJson({ ...STORY_REQUEST, model: 'FLASH_LITE_PREVIEW' }, { label: 'conversion' });
    expect(scripted.requests[0]?.modelId).toBe('gemini-3.5-flash-lite');
  });

  it('retries an unparseable answer and uses the next one', async () => {
    const scripted = createScriptedModel([{ text: 'Sure, here it is' }, { text: '{"title": "B"}' }]);
    const result = scripted.client.generateJson<{ title: string }>(STORY_REQUEST, { label: 'story' });
    await vi.advanceTimersByTimeAsync(2000);
    await expect(result).resolves.toEqual({ title: 'B' });
    expect(scripted.remaining()).toBe(0);
  });
});

describe('streamJson', () => {
  it('shows the answer while it is written and returns the whole record', async () => {
    const scripted = createScriptedModel([{ pieces: ['{"title": "ตลา', 'ดนัด", "lines": ["a"', ', "b"]}'] }]);
    const partials: unknown[] = [];
    const result = await scripted.client.streamJson(STORY_REQUEST, { label: 'story', onPartial: (partial) => partials.push(partial) });
    expect(result).toEqual({ title: 'ตลาดนัด', lines: ['a', 'b'] });
    expect(partials).toEqual([
      { title: 'ตลา' },
      { title: 'ตลาดนัด', lines: ['a'] },
      { title: 'ตลาดนัด', lines: ['a', 'b'] },
    ]);
  });

  it('takes the final answer when the streamed text does not parse', async () => {
    const scripted = createScriptedModel([{ pieces: ['{"title": "A"', '}}garbage'], text: '{"title": "A"}' }]);
    await expect(scripted.client.streamJson(STORY_REQUEST, { label: 'story' })).resolves.toEqual({ title: 'A' });
    expect(scripted.requests).toHaveLength(1);
  });

  it('retries when neither the stream nor the final answer parses', async () => {
    const scripted = createScriptedModel([{ pieces: ['{"title": '], text: '{"title": ' }, { pieces: ['{"title": "B"}'] }]);
    const result = scripted.client.streamJson(STORY_REQUEST, { label: 'story' });
    await vi.advanceTimersByTimeAsync(2000);
    await expect(result).resolves.toEqual({ title: 'B' });
  });

  it('retries a stream that breaks off', async () => {
    const scripted = createScriptedModel([{ pieces: ['{"title": "A'], streamError: http503() }, { pieces: ['{"title": "B"}'] }]);
    const result = scripted.client.streamJson(STORY_REQUEST, { label: 'story' });
    await vi.advanceTimersByTimeAsync(2000);
    await expect(result).resolves.toEqual({ title: 'B' });
  });

  it("fails with the feature's message at the time limit, and starts no retry after it", async () => {
    const scripted = createScriptedModel([{ error: http503() }, { pieces: ['{"title": "late"}'] }]);
    const onPartial = vi.fn();
    const result = scripted.client.streamJson(STORY_REQUEST, {
      label: 'story',
      onPartial,
      timeout: { ms: 1000, message: 'Story generation timed out. Please try again.' },
    });
    const settled = expect(result).rejects.toEqual(new TimeoutError('Story generation timed out. Please try again.'));
    await vi.advanceTimersByTimeAsync(1000);
    await settled;
    await vi.advanceTimersByTimeAsync(10_000);
    expect(scripted.remaining()).toBe(1);
    expect(onPartial).not.toHaveBeenCalled();
  });

  it('hands each attempt a signal that aborts when the call ends', async () => {
    const signals: AbortSignal[] = [];
    const client = createModelClient(() => ({
      generate: (_, signal) => {
        signals.push(signal!);
        return new Promise(() => undefined);
      },
      generateStream: () => Promise.reject(new Error('not used')),
    }));
    const caller = new AbortController();
    const result = client.generateText(STORY_REQUEST, { signal: caller.signal });
    const settled = expect(result).rejects.toMatchObject({ name: 'AbortError' });
    await vi.advanceTimersByTimeAsync(0);
    expect(signals.map((signal) => signal.aborted)).toEqual([false]);
    caller.abort();
    await settled;
    expect(signals.map((signal) => signal.aborted)).toEqual([true]);
  });
});

describe('streamText', () => {
  it('merges the pieces and reports the text so far', async () => {
    const scripted = createScriptedModel([{ pieces: ['ร้าน', 'ร้านนี้', 'ร้านนี้อร่อย'], text: 'unused' }]);
    const seen: string[] = [];
    await expect(scripted.client.streamText(STORY_REQUEST, { onText: (text) => seen.push(text) })).resolves.toBe('ร้านนี้อร่อย');
    expect(seen).toEqual(['ร้าน', 'ร้านนี้', 'ร้านนี้อร่อย']);
  });

  it('refuses a blocked answer', async () => {
    const scripted = createScriptedModel([{ pieces: ['x'], blockReason: 'SAFETY' }]);
    await expect(scripted.client.streamText(STORY_REQUEST)).rejects.toThrow('Failed to extract response: Text not available');
  });
});
