// The model-service bridge in the real window: the host sends the page's requests to a stub
// OpenAI-compatible server on loopback, with the key it keeps out of the page.
import { existsSync, statSync } from 'node:fs';
import { createServer, type IncomingMessage, type Server } from 'node:http';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { useApp } from './harness';

const { app } = useApp();
const KEY = 'sk-e2e-0f1e2d3c4b5a';

interface Seen {
  path: string;
  authorization: string;
  body: string;
}

const seen: Seen[] = [];
let endlessClosed = false;
let server: Server;
let base = '';

async function body(request: IncomingMessage): Promise<string> {
  let text = '';
  for await (const chunk of request) text += chunk;
  return text;
}

beforeAll(async () => {
  server = createServer(async (request, response) => {
    const path = request.url ?? '';
    seen.push({ path, authorization: request.headers.authorization ?? '', body: await body(request) });
    if (path === '/v1/chat/completions') {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      response.write('data: {"delta":"สวัส"}\n\n');
      setTimeout(() => response.end('data: {"delta":"ดี"}\n\ndata: [DONE]\n\n'), 100);
    } else if (path === '/v1/endless') {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      response.write('data: first\n\n');
      request.socket.on('close', () => (endlessClosed = true));
    } else if (path === '/v1/moved') {
      response.writeHead(302, { Location: `${base.replace('/v1', '')}/elsewhere` }).end();
    } else {
      response.writeHead(404).end();
    }
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  base = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}/v1`;
});

afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));

/** Runs one request from the page through the raw bridge and gathers its events. */
function pageRequest(request: Record<string, unknown>, cancelAfterFirstChunk = false) {
  return app().run<{ events: Array<Record<string, unknown>>; text: string }>(
    `const [request, cancelAfterFirstChunk] = args;
     const events = [];
     const id = crypto.randomUUID();
     const finished = new Promise((resolve) => {
       const stop = window.__ORVANA__.listen('model-response', (event) => {
         if (event.id !== id) return;
         events.push(event);
         if (event.type === 'chunk' && cancelAfterFirstChunk) window.__ORVANA__.invoke('cancel_model_request', { id });
         if (event.type === 'end' || event.type === 'error') { stop(); resolve(); }
       });
     });
     await window.__ORVANA__.invoke('model_request', { id, ...request });
     await finished;
     const bytes = events.filter((e) => e.type === 'chunk').flatMap((e) => [...atob(e.data)].map((c) => c.charCodeAt(0)));
     return { events, text: new TextDecoder().decode(new Uint8Array(bytes)) };`,
    request,
    cancelAfterFirstChunk,
  );
}

const invoke = (name: string, args: Record<string, unknown> = {}) =>
  app().run<unknown>(`return await window.__ORVANA__.invoke(args[0], args[1])`, name, args);

describe('model service bridge', () => {
  it('keeps the key in a file only the user can read when no Secret Service runs', async () => {
    await invoke('set_model_base', { base });
    await invoke('set_model_key', { key: KEY });
    expect(await invoke('model_service_status')).toEqual({ base, keyStore: 'file', keyStored: true });
    const keyFile = join(app().home, '.config/com.orvana.desktop/model-service-key');
    expect(statSync(keyFile).mode & 0o777).toBe(0o600);
  });

  it('sends the request from the host with the key and streams the answer back', async () => {
    const { events, text } = await pageRequest({
      method: 'POST',
      url: `${base}/chat/completions`,
      headers: { 'Content-Type': 'application/json' },
      body: Buffer.from('{"stream":true}').toString('base64'),
    });
    expect(events[0]).toMatchObject({ type: 'head', status: 200, headers: { 'content-type': 'text/event-stream' } });
    expect(events.at(-1)).toMatchObject({ type: 'end' });
    expect(text).toBe('data: {"delta":"สวัส"}\n\ndata: {"delta":"ดี"}\n\ndata: [DONE]\n\n');
    expect(seen.at(-1)).toEqual({ path: '/v1/chat/completions', authorization: `Bearer ${KEY}`, body: '{"stream":true}' });
  });

  it('refuses a look-alike host and other paths, and hands a redirect back unfollowed', async () => {
    const port = new URL(base).port;
    for (const url of [`http://127.0.0.1:${port}.evil.example/v1/chat/completions`, `http://127.0.0.1:${port}/v2/models`]) {
      await expect(pageRequest({ method: 'GET', url })).rejects.toThrow(`The model service only takes addresses under ${base}.`);
    }
    const before = seen.length;
    const { events } = await pageRequest({ method: 'GET', url: `${base}/moved` });
    expect(events[0]).toMatchObject({ type: 'head', status: 302 });
    expect(seen.slice(before).map((request) => request.path)).toEqual(['/v1/moved']);
  });

  it('cancels a request the page abandons, closing its connection', async () => {
    endlessClosed = false;
    const { events } = await pageRequest({ method: 'GET', url: `${base}/endless` }, true);
    expect(events.at(-1)).toMatchObject({ type: 'error', cancelled: true });
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(endlessClosed).toBe(true);
  });

  it('never lets the key into the page or its storage', async () => {
    await expect(invoke('get_model_key')).rejects.toThrow('Command get_model_key is not allowed.');
    const storage = await app().webStorageText();
    expect(storage).not.toContain(KEY);
    expect(JSON.stringify(await invoke('model_service_status'))).not.toContain(KEY);
  });

  it('clears the key when the base address changes', async () => {
    await invoke('set_model_base', { base: `${base}/` });
    expect(await invoke('model_service_status')).toEqual({ base: `${base}/`, keyStore: 'file', keyStored: false });
    expect(existsSync(join(app().home, '.config/com.orvana.desktop/model-service-key'))).toBe(false);
    await pageRequest({ method: 'POST', url: `${base}/chat/completions` });
    expect(seen.at(-1)?.authorization).toBe('');
  });
});
