import { describe, expect, it, vi } from 'vitest';
import { base64ToBytes, bytesToBase64 } from './base64';
import { hostFetch } from './modelService';

interface Call {
  name: string;
  args: Record<string, unknown>;
}

/** The host as the page sees it: calls are recorded, and the test sends its "model-response" events. */
function fakeHost(refuse?: string) {
  const handlers = new Set<(payload: unknown) => void>();
  const calls: Call[] = [];
  const bridge = {
    invoke: async <T>(name: string, args: Record<string, unknown> = {}) => {
      calls.push({ name, args });
      if (refuse && name === 'model_request') throw new Error(refuse);
      return null as T;
    },
    listen: (name: string, handler: (payload: unknown) => void) => {
      if (name === 'model-response') handlers.add(handler);
      return () => void handlers.delete(handler);
    },
  };
  const request = () => calls.find((call) => call.name === 'model_request')!;
  const send = (event: Record<string, unknown>) => handlers.forEach((handler) => handler({ id: request().args.id, ...event }));
  const chunk = (text: string) => send({ type: 'chunk', data: bytesToBase64(new TextEncoder().encode(text)) });
  const started = () => vi.waitFor(() => expect(calls.some((call) => call.name === 'model_request')).toBe(true));
  return { bridge, calls, request, send, chunk, started, listening: () => handlers.size };
}

const decoded = (base64: unknown) => new TextDecoder().decode(base64ToBytes(String(base64)));

describe('hostFetch', () => {
  it('sends the request through the host and streams the answer as a Response', async () => {
    const host = fakeHost();
    const pending = hostFetch(host.bridge, 'http://127.0.0.1:8080/v1/chat/completions', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Accept: 'text/event-stream' },
      body: '{"stream":true}',
    });
    await host.started();
    const { args } = host.request();
    expect(args).toMatchObject({
      method: 'POST',
      url: 'http://127.0.0.1:8080/v1/chat/completions',
      headers: { 'Content-Type': 'application/json', Accept: 'text/event-stream' },
    });
    expect(decoded(args.body)).toBe('{"stream":true}');

    host.send({ type: 'head', status: 200, headers: { 'content-type': 'text/event-stream' } });
    const response = await pending;
    expect(response.status).toBe(200);
    expect(response.headers.get('content-type')).toBe('text/event-stream');
    host.chunk('data: a\n\n');
    host.send({ id: 'someone-else', type: 'chunk', data: bytesToBase64(new TextEncoder().encode('stray')) });
    host.chunk('data: ก\n\n');
    host.send({ type: 'end' });
    expect(await response.text()).toBe('data: a\n\ndata: ก\n\n');
    expect(host.listening()).toBe(0);
  });

  it('serialises any fetch body, naming its type when the caller did not', async () => {
    const host = fakeHost();
    const form = new FormData();
    form.append('model', 'whisper-1');
    void hostFetch(host.bridge, 'http://127.0.0.1:8080/v1/audio/transcriptions', { method: 'POST', body: form });
    await host.started();
    const { headers, body } = host.request().args as { headers: Record<string, string>; body: string };
    expect(headers['Content-Type']).toMatch(/^multipart\/form-data; boundary=/);
    expect(decoded(body)).toContain('name="model"\r\n\r\nwhisper-1');
  });

  it('answers a status without a body with an empty Response', async () => {
    const host = fakeHost();
    const pending = hostFetch(host.bridge, 'http://127.0.0.1:8080/v1/x');
    await host.started();
    host.send({ type: 'head', status: 204, headers: {} });
    host.send({ type: 'end' });
    const response = await pending;
    expect([response.status, response.body]).toEqual([204, null]);
  });

  it('aborts like fetch, before the answer and during its body, and cancels in the host', async () => {
    const early = fakeHost();
    const controller = new AbortController();
    const refused = hostFetch(early.bridge, 'http://127.0.0.1:8080/v1/x', { signal: controller.signal });
    await early.started();
    controller.abort();
    await expect(refused).rejects.toMatchObject({ name: 'AbortError' });
    expect(early.calls.at(-1)).toEqual({ name: 'cancel_model_request', args: { id: early.request().args.id } });

    const late = fakeHost();
    const during = new AbortController();
    const pending = hostFetch(late.bridge, 'http://127.0.0.1:8080/v1/x', { signal: during.signal });
    await late.started();
    late.send({ type: 'head', status: 200, headers: {} });
    const reader = (await pending).body!.getReader();
    late.chunk('data: a\n\n');
    expect(new TextDecoder().decode((await reader.read()).value)).toBe('data: a\n\n');
    during.abort();
    await expect(reader.read()).rejects.toMatchObject({ name: 'AbortError' });
    expect(late.listening()).toBe(0);

    await expect(hostFetch(fakeHost().bridge, 'http://x/', { signal: AbortSignal.abort() })).rejects.toMatchObject({ name: 'AbortError' });
  });

  it('rejects with the host error, whether the call is refused or the request fails', async () => {
    const refused = fakeHost('The model service only takes addresses under http://127.0.0.1:8080/v1.');
    await expect(hostFetch(refused.bridge, 'http://127.0.0.1:8080.evil.example/v1/x')).rejects.toThrow(
      'The model service only takes addresses under http://127.0.0.1:8080/v1.',
    );
    expect(refused.listening()).toBe(0);

    const failing = fakeHost();
    const pending = hostFetch(failing.bridge, 'http://127.0.0.1:8080/v1/x');
    await failing.started();
    failing.send({ type: 'error', message: 'Could not connect to 127.0.0.1: Connection refused', cancelled: false });
    await expect(pending).rejects.toThrow('Could not connect to 127.0.0.1: Connection refused');
  });
});
