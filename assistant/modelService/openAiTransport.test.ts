// The OpenAI-compatible transport under the real model client, against the stub service over
// real HTTP on 127.0.0.1.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createModelClient } from '../modelClient';
import { ModelServiceError } from '../modelErrors';
import { userTurn, type ModelRequest } from '../modelRequest';
import { thinkingConfig } from '../models';
import { STUB_NAMES, serviceOnStub } from '../testing/serviceOnStub';
import { startStubModelService, type StubModelService, type StubOptions } from '../testing/stubModelService';
import { TimeoutError } from '../withTimeout';

const KEY = 'sk-test-5f4e3d';

let stub: StubModelService;


async function connect(options: StubOptions = {}, idleMs?: number) {
  stub = await startStubModelService({ key: KEY, ...options });
  const service = await serviceOnStub(stub, { key: KEY, idleMs });
  return createModelClient(() => service.transport, { backoffMs: 1 });
}

const chatRequests = () => stub.requests.filter((request) => request.path === '/v1/chat/completions');
const lastChat = () => chatRequests().at(-1)!.body;

const STORY: ModelRequest = {
  systemInstruction: 'You write short stories.',
  contents: userTurn('Write a story about the market.'),
  generationConfig: { thinkingConfig: thinkingConfig('HIGH') },
};

const SCHEMA_REQUEST: ModelRequest = {
  contents: userTurn('Give the title.'),
  generationConfig: { responseSchema: { type: 'object', properties: { title: { type: 'string', description: 'In Thai' } }, required: ['title'] } },
};

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => stub.close());

describe('chat through the service', () => {
  it('sends the system message, the model named for the key and the thinking level, with the key the host adds', async () => {
    const client = await connect();
    stub.reply({ content: 'ตลาดเช้า' });
    await expect(client.generateText({ ...STORY, model: 'FLASH_LITE_PREVIEW' })).resolves.toBe('ตลาดเช้า');
    expect(chatRequests()[0]).toEqual({
      path: '/v1/chat/completions',
      authorization: `Bearer ${KEY}`,
      body: {
        model: 'lite-model',
        stream: false,
        reasoning_effort: 'high',
        messages: [
          { role: 'system', content: 'You write short stories.' },
          { role: 'user', content: 'Write a story about the market.' },
        ],
      },
    });
    stub.reply({ content: 'x' });
    await client.generateText({ ...STORY, model: 'HYDROGEN' });
    expect(lastChat().model).toBe('main-model');
  });

  it('assembles a streamed answer from its pieces, even pieces that repeat how the text began', async () => {
    const client = await connect({ pieceLength: 1 });
    const answer = '{"a":{"b":[{"c":"ก"},{"c":"กก"}]}}';
    stub.reply({ content: answer });
    const partials: unknown[] = [];
    const result = await client.streamJson(SCHEMA_REQUEST, { label: 'nested', onPartial: (partial) => partials.push(partial) });
    expect(result).toEqual(JSON.parse(answer));
    expect(partials.length).toBeGreaterThan(10);
    expect(partials.at(-1)).toEqual(JSON.parse(answer));
    expect(lastChat().stream).toBe(true);

    stub.reply({ content: 'สวัสดีสวัสดี' });
    const seen: string[] = [];
    await expect(client.streamText(STORY, { onText: (text) => seen.push(text) })).resolves.toBe('สวัสดีสวัสดี');
    expect(seen).toEqual(Array.from('สวัสดีสวัสดี', (_, i) => Array.from('สวัสดีสวัสดี').slice(0, i + 1).join('')));
  });

  it('asks for a schema as a json_schema response format', async () => {
    const client = await connect();
    await expect(client.generateJson(SCHEMA_REQUEST, { label: 'title' })).resolves.toEqual({ title: 'text' });
    expect(lastChat().response_format).toEqual({
      type: 'json_schema',
      json_schema: { name: 'answer', schema: { type: 'object', properties: { title: { type: 'string', description: 'In Thai' } }, required: ['title'] } },
    });
  });

  it('wraps a schema whose root is a list in an object, and answers the list', async () => {
    const client = await connect({ pieceLength: 3 });
    const request: ModelRequest = { contents: userTurn('List them.'), generationConfig: { responseSchema: { type: 'array', items: { type: 'string' } } } };
    stub.reply({ content: { items: ['ก', 'ข'] } }, { content: { items: ['ค'] } });
    await expect(client.generateJson(request, { label: 'list' })).resolves.toEqual(['ก', 'ข']);
    expect((lastChat().response_format as { json_schema: { schema: unknown } }).json_schema.schema).toEqual({
      type: 'object',
      properties: { items: { type: 'array', items: { type: 'string' } } },
      required: ['items'],
    });
    await expect(client.streamJson(request, { label: 'list' })).resolves.toEqual(['ค']);
  });

  it('falls back once to json_object with the schema in the prompt when json_schema is refused, and keeps to it', async () => {
    const client = await connect({ refuseJsonSchema: true });
    await expect(client.generateJson(SCHEMA_REQUEST, { label: 'title' })).resolves.toEqual({ title: 'text' });
    const [refused, fallback] = chatRequests().map((request) => request.body);
    expect(refused!.response_format).toMatchObject({ type: 'json_schema' });
    expect(fallback!.response_format).toEqual({ type: 'json_object' });
    expect((fallback!.messages as Array<{ content: string }>)[0]!.content).toBe(
      'Give the title.\n\nAnswer with one JSON object, and nothing else, that follows this JSON schema:\n' +
        '{"type":"object","properties":{"title":{"type":"string","description":"In Thai"}},"required":["title"]}',
    );

    stub.reply({ content: '```json\n{"title": "ตลาด"}\n```' });
    await expect(client.generateJson(SCHEMA_REQUEST, { label: 'title' })).resolves.toEqual({ title: 'ตลาด' });
    expect(chatRequests()).toHaveLength(3);
    expect(lastChat().response_format).toEqual({ type: 'json_object' });
  });

  it('leaves out reasoning_effort once the service refuses it', async () => {
    const client = await connect({ refuseReasoningEffort: true });
    await client.generateText(STORY);
    await client.generateText(STORY);
    expect(chatRequests().map((request) => request.body.reasoning_effort)).toEqual(['high', undefined, undefined]);
  });

  it('sends pictures and WAV audio as content parts, and refuses what the chat API cannot take before sending', async () => {
    const client = await connect();
    const media = [{ inlineData: { mimeType: 'image/png', data: 'iVBORw0KGgo=' } }, { inlineData: { mimeType: 'audio/wav', data: 'UklGRg==' } }];
    await client.generateText({ contents: userTurn('What is this?', media) });
    expect(lastChat().messages).toEqual([
      {
        role: 'user',
        content: [
          { type: 'image_url', image_url: { url: 'data:image/png;base64,iVBORw0KGgo=' } },
          { type: 'input_audio', input_audio: { data: 'UklGRg==', format: 'wav' } },
          { type: 'text', text: 'What is this?' },
        ],
      },
    ]);

    const recording = { inlineData: { mimeType: 'audio/mp4; codecs=mp4a', data: 'AAAA' } };
    const error = await client.generateText({ contents: userTurn('Transcribe.', [recording]) }).catch((caught: unknown) => caught);
    expect(error).toMatchObject({ failure: 'media', message: 'The model service cannot take audio/mp4 input.' });
    expect(chatRequests()).toHaveLength(1);
  });
});

describe('failures', () => {
  it.each([
    [429, 'The model service is rate limiting requests (429).'],
    [500, 'The model service failed (500): The server had an error while processing your request'],
    [503, 'The model service failed (503): The engine is currently overloaded'],
  ])('retries a %i and takes the next answer', async (status) => {
    const client = await connect();
    stub.reply({ status }, { content: 'ok' });
    await expect(client.generateText(STORY)).resolves.toBe('ok');
    expect(chatRequests()).toHaveLength(2);
  });

  it('gives up after four attempts at a service that keeps failing, with its failure', async () => {
    const client = await connect();
    stub.reply({ status: 503 }, { status: 503 }, { status: 503 }, { status: 503 });
    await expect(client.generateText(STORY)).rejects.toMatchObject({ status: 503, failure: 'busy', message: expect.stringContaining('(503)') });
    expect(chatRequests()).toHaveLength(4);
  });

  it.each([
    ['a wrong key', { key: 'sk-other' }, undefined, 401, 'key', 'The model service refused the key.'],
    ['an unknown model', { models: ['other-model'] }, undefined, 404, 'model', 'The model service does not know the model main-model.'],
    ['a refused model', {}, { status: 403 }, 403, 'access', 'The model service refused access to the model main-model: You are not allowed to use this model'],
    ['a bad request', {}, { status: 400, message: 'context too long' }, 400, 'request', 'The model service refused the request (400): context too long'],
  ])('does not retry %s', async (_, options, reply, status, failure, message) => {
    const client = await connect();
    Object.assign(stub.options, options);
    if (reply) stub.reply(reply);
    const error = await client.generateText(STORY).catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(ModelServiceError);
    expect(error).toMatchObject({ status, failure, message });
    expect(chatRequests()).toHaveLength(1);
  });

  it('names an address that does not lead to the API', async () => {
    stub = await startStubModelService();
    const service = await serviceOnStub(stub);
    await service.save({ base: stub.base.replace('/v1', '/v2'), names: STUB_NAMES, key: '' });
    const client = createModelClient(() => service.transport, { backoffMs: 1 });
    await expect(client.generateText(STORY)).rejects.toMatchObject({ failure: 'endpoint', message: 'The model service has no /chat/completions at this address.' });
  });
});

describe('cancellation', () => {
  it('ends the call when the caller aborts mid-stream: no retry, and the connection closes', async () => {
    const client = await connect();
    stub.reply({ content: 'a long answer that never ends', stallAfterPieces: 2 });
    const controller = new AbortController();
    const result = client.streamText(STORY, { signal: controller.signal, onText: () => controller.abort() });
    await expect(result).rejects.toMatchObject({ name: 'AbortError' });
    await vi.waitFor(() => expect(stub.openRequests()).toBe(0));
    expect(chatRequests()).toHaveLength(1);
  });

  it("fails with the feature's message at its time limit and leaves no request running", async () => {
    const client = await connect();
    stub.reply({ stall: true }, { content: 'too late' });
    const started = Date.now();
    await expect(client.generateJson(SCHEMA_REQUEST, { label: 'title', timeout: { ms: 50, message: 'Practice content timed out.' } })).rejects.toEqual(
      new TimeoutError('Practice content timed out.'),
    );
    expect(Date.now() - started).toBeLessThan(1000);
    await vi.waitFor(() => expect(stub.openRequests()).toBe(0));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(chatRequests()).toHaveLength(1);
  });

  it('cuts off a service that falls silent, without retrying it', async () => {
    const client = await connect({}, 50);
    stub.reply({ content: 'half of it', stallAfterPieces: 1 });
    await expect(client.streamText(STORY)).rejects.toMatchObject({ failure: 'timeout', message: 'The model service timed out: it stopped answering.' });
    await vi.waitFor(() => expect(stub.openRequests()).toBe(0));
    expect(chatRequests()).toHaveLength(1);
  });
});
