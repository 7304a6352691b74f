// A stub OpenAI-compatible model service for tests: a real HTTP server on 127.0.0.1 that
// answers chat (streamed as server-sent events or whole, JSON per the requested schema), speech
// (a short WAV) and transcription, and fails, refuses or stalls on request. Unit and end-to-end
// tests start it the same way (assistant/README.md).
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { encodeWav } from '../modelService/wav';

export interface StubReply {
  /** The answer: text as it stands, anything else sent as JSON. Default: per the request's schema. */
  content?: unknown;
  /** Fail with this HTTP status, with an OpenAI-style error body. */
  status?: number;
  /** The failure's message (a default per status otherwise). */
  message?: string;
  /** Accept the request and answer nothing, until the client goes away. */
  stall?: boolean;
  /** For a streamed answer: send this many pieces, then fall silent. */
  stallAfterPieces?: number;
}

export interface StubOptions {
  /** When set, every request must carry "Authorization: Bearer <key>", else 401. */
  key?: string;
  /** The model names the service knows; any other gets 404. Default: every name. */
  models?: string[];
  /** Answer 400 to a `json_schema` response format, as services without structured output do. */
  refuseJsonSchema?: boolean;
  /** Answer 400 to `reasoning_effort`. */
  refuseReasoningEffort?: boolean;
  /** What /audio/transcriptions hears. */
  transcript?: string;
  /** Characters per streamed piece (default 4). */
  pieceLength?: number;
}

export interface SeenRequest {
  path: string;
  authorization: string;
  /** The JSON body, or a form's fields (a file as {name, type, size}). */
  body: Record<string, unknown>;
}

export interface StubModelService {
  /** The address to configure, for example "http://127.0.0.1:41234/v1". */
  readonly base: string;
  /** Changeable between requests. */
  readonly options: StubOptions;
  readonly requests: SeenRequest[];
  /**
   * Queues answers for the next requests of any endpoint, in order. Without one, chat answers
   * per the schema, speech with a tone and transcription with `transcript`.
   */
  reply(...replies: StubReply[]): void;
  /** Requests being answered or stalled right now. */
  openRequests(): number;
  close(): Promise<void>;
}

/** The tone of each voice (those serviceOnStub names; any other 330 Hz), so a test can hear which voice spoke. */
export const STUB_VOICE_HZ: Record<string, number> = { nova: 440, onyx: 220 };
export const STUB_SAMPLE_RATE = 16_000;
/** Each rendered line lasts a tenth of a second. */
export const STUB_SPEECH_SAMPLES = 1_600;

const STATUS_MESSAGES: Record<number, string> = {
  400: 'Bad request',
  401: 'Incorrect API key provided',
  403: 'You are not allowed to use this model',
  404: 'Not found',
  429: 'Rate limit reached for requests',
  500: 'The server had an error while processing your request',
  503: 'The engine is currently overloaded',
};

type Json = Record<string, unknown>;

/** A minimal value that fits the schema. */
function instanceOf(schema: Json): unknown {
  if (Array.isArray(schema.enum)) return schema.enum[0];
  const type = Array.isArray(schema.type) ? schema.type[0] : schema.type;
  if (type === 'object') {
    const properties = (schema.properties ?? {}) as Record<string, Json>;
    return Object.fromEntries(Object.entries(properties).map(([name, child]) => [name, instanceOf(child)]));
  }
  if (type === 'array') return [instanceOf((schema.items ?? {}) as Json)];
  if (type === 'string') return 'text';
  if (type === 'number' || type === 'integer') return 1;
  if (type === 'boolean') return true;
  return null;
}

/** The answer the request asks for when the test scripted none. */
function defaultContent(body: Json): unknown {
  const format = body.response_format as Json | undefined;
  const jsonSchema = format?.json_schema as Json | undefined;
  if (jsonSchema?.schema) return instanceOf(jsonSchema.schema as Json);
  const messages = (body.messages ?? []) as Array<{ content?: unknown }>;
  const prompt = messages.map((message) => (typeof message.content === 'string' ? message.content : JSON.stringify(message.content))).join('\n');
  const inPrompt = /JSON schema:\n(\{[\s\S]*\})\s*$/.exec(prompt);
  if (inPrompt) return instanceOf(JSON.parse(inPrompt[1]!) as Json);
  return format ? {} : 'ready';
}

function sendJson(response: ServerResponse, status: number, body: unknown): void {
  response.writeHead(status, { 'Content-Type': 'application/json' }).end(JSON.stringify(body));
}

function sendError(response: ServerResponse, status: number, message = STATUS_MESSAGES[status] ?? 'Error', code: string | null = null): void {
  sendJson(response, status, { error: { message, type: status < 500 ? 'invalid_request_error' : 'server_error', code } });
}

async function readBody(request: IncomingMessage): Promise<Buffer> {
  const chunks: Buffer[] = [];
  for await (const chunk of request) chunks.push(chunk as Buffer);
  return Buffer.concat(chunks);
}

async function parsedBody(request: IncomingMessage, raw: Buffer): Promise<Json> {
  const type = request.headers['content-type'] ?? '';
  if (type.startsWith('multipart/form-data')) {
    const form = await new Response(new Uint8Array(raw), { headers: { 'Content-Type': type } }).formData();
    const fields: Json = {};
    form.forEach((value, name) => {
      fields[name] = typeof value === 'string' ? value : { name: (value as File).name, type: value.type, size: value.size };
    });
    return fields;
  }
  try {
    return JSON.parse(raw.toString('utf8')) as Json;
  } catch {
    return {};
  }
}

export async function startStubModelService(options: StubOptions = {}): Promise<StubModelService> {
  const requests: SeenRequest[] = [];
  const queue: StubReply[] = [];
  let open = 0;

  function knows(model: unknown): boolean {
    return !options.models || options.models.includes(String(model));
  }

  /** What the service refuses in a chat request, as services without these features do. */
  function refusal(body: Json): string | null {
    if (options.refuseJsonSchema && (body.response_format as Json | undefined)?.type === 'json_schema') return "response_format type 'json_schema' is not supported";
    if (options.refuseReasoningEffort && body.reasoning_effort !== undefined) return 'Unrecognized request argument supplied: reasoning_effort';
    return null;
  }

  async function chat(body: Json, reply: StubReply, response: ServerResponse): Promise<void> {
    const content = reply.content ?? defaultContent(body);
    const text = typeof content === 'string' ? content : JSON.stringify(content);
    if (body.stream !== true) {
      return sendJson(response, 200, {
        id: 'chatcmpl-stub',
        object: 'chat.completion',
        choices: [{ index: 0, message: { role: 'assistant', content: text }, finish_reason: 'stop' }],
      });
    }
    response.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache' });
    const event = (delta: Json, finishReason: string | null) =>
      `data: ${JSON.stringify({ object: 'chat.completion.chunk', choices: [{ index: 0, delta, finish_reason: finishReason }] })}\n\n`;
    response.write(event({ role: 'assistant', content: '' }, null));
    const characters = Array.from(text);
    const length = options.pieceLength ?? 4;
    for (let at = 0, piece = 0; at < characters.length; at += length, piece++) {
      if (reply.stallAfterPieces === piece) return;
      response.write(event({ content: characters.slice(at, at + length).join('') }, null));
      // A pause, so the client really receives the answer in pieces.
      await new Promise((resolve) => setTimeout(resolve, 2));
    }
    response.end(event({}, 'stop') + 'data: [DONE]\n\n');
  }

  function speech(body: Json, response: ServerResponse): void {
    const hz = STUB_VOICE_HZ[String(body.voice)] ?? 330;
    const samples = Float32Array.from({ length: STUB_SPEECH_SAMPLES }, (_, i) => 0.5 * Math.sin((2 * Math.PI * hz * i) / STUB_SAMPLE_RATE));
    response.writeHead(200, { 'Content-Type': 'audio/wav' }).end(Buffer.from(encodeWav({ sampleRate: STUB_SAMPLE_RATE, samples })));
  }

  const server = createServer(async (request, response) => {
    // Tests in a page-like environment send from there, so the stub allows any origin.
    response.setHeader('Access-Control-Allow-Origin', '*');
    if (request.method === 'OPTIONS') {
      response.writeHead(204, { 'Access-Control-Allow-Headers': '*', 'Access-Control-Allow-Methods': 'POST' }).end();
      return;
    }
    open++;
    response.on('close', () => open--);
    const path = (request.url ?? '').replace(/\?.*$/, '');
    const raw = await readBody(request);
    const body = await parsedBody(request, raw);
    const authorization = request.headers.authorization ?? '';
    requests.push({ path, authorization, body });

    if (request.method !== 'POST') return sendError(response, 404, `No route ${request.method} ${path}`);
    if (options.key !== undefined && authorization !== `Bearer ${options.key}`) return sendError(response, 401, undefined, 'invalid_api_key');
    if (!['/v1/chat/completions', '/v1/audio/speech', '/v1/audio/transcriptions'].includes(path)) return sendError(response, 404, `Invalid URL (POST ${path})`);
    if (!knows(body.model)) return sendError(response, 404, `The model \`${String(body.model)}\` does not exist`, 'model_not_found');
    const refused = path === '/v1/chat/completions' ? refusal(body) : null;
    if (refused) return sendError(response, 400, refused);
    const reply = queue.shift() ?? {};
    if (reply.stall) return;
    if (reply.status) return sendError(response, reply.status, reply.message);
    if (path === '/v1/chat/completions') return chat(body, reply, response);
    if (path === '/v1/audio/speech') return speech(body, response);
    sendJson(response, 200, { text: (reply.content as string | undefined) ?? options.transcript ?? 'สวัสดีครับ' });
  });

  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;

  return {
    base: `http://127.0.0.1:${port}/v1`,
    options,
    requests,
    reply: (...replies) => void queue.push(...replies),
    openRequests: () => open,
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
