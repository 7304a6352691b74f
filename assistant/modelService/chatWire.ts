// The model client's request record as an OpenAI-compatible chat completion, and its answers
// back as the client's answers.
import { ModelServiceError } from '../modelErrors';
import type { ModelAnswer, ModelContent, ModelPart, ResponseSchema } from '../modelRequest';
import type { TransportRequest } from '../modelTransport';

/**
 * How a JSON answer is asked for, strongest first: a `json_schema` response format; a
 * `json_object` one with the schema in the prompt; only the prompt.
 */
export const JSON_MODES = ['schema', 'object', 'prompt'] as const;
export type JsonMode = (typeof JSON_MODES)[number];

/** The parts of a request that a service may refuse, and so may be left out on a second try. */
export interface WireChoices {
  /** How a JSON answer is asked for; null when the answer is text. */
  json: JsonMode | null;
  /** Whether the thinking level goes along as `reasoning_effort`. */
  reasoning: boolean;
}

/** What a JSON answer looks like on the wire: a schema whose root is not an object is wrapped in one. */
export interface AnswerShape {
  json: boolean;
  /** The property the real answer sits in, for a wrapped schema. */
  unwrap: string | null;
}

const WRAP_KEY = 'items';

// Types the chat API takes inline: pictures as data addresses, and WAV or MP3 audio.
const IMAGE_TYPES = new Set(['image/png', 'image/jpeg', 'image/webp', 'image/gif']);
const AUDIO_FORMATS: Record<string, 'wav' | 'mp3'> = {
  'audio/wav': 'wav',
  'audio/x-wav': 'wav',
  'audio/wave': 'wav',
  'audio/mpeg': 'mp3',
  'audio/mp3': 'mp3',
};

export function wantsJson(request: TransportRequest): boolean {
  const config = request.generationConfig;
  return config?.responseMimeType === 'application/json' || config?.responseSchema !== undefined;
}

export function answerShape(request: TransportRequest): AnswerShape {
  const schema = request.generationConfig?.responseSchema;
  return { json: wantsJson(request), unwrap: schema && schema.type !== 'object' ? WRAP_KEY : null };
}

/** The answer schema in JSON Schema, which the service's notation nearly is. */
export function toJsonSchema(node: ResponseSchema): Record<string, unknown> {
  const schema: Record<string, unknown> = { type: node.nullable ? [node.type, 'null'] : node.type };
  if (node.description) schema.description = node.description;
  if (node.enum) schema.enum = node.enum;
  if (node.properties) schema.properties = Object.fromEntries(Object.entries(node.properties).map(([name, child]) => [name, toJsonSchema(child)]));
  if (node.items) schema.items = toJsonSchema(node.items);
  if (node.required) schema.required = node.required;
  return schema;
}

function wireSchema(schema: ResponseSchema): Record<string, unknown> {
  const json = toJsonSchema(schema);
  return schema.type === 'object' ? json : { type: 'object', properties: { [WRAP_KEY]: json }, required: [WRAP_KEY] };
}

function jsonInstruction(schema: ResponseSchema | undefined): string {
  return schema
    ? `Answer with one JSON object, and nothing else, that follows this JSON schema:\n${JSON.stringify(wireSchema(schema))}`
    : 'Answer with JSON only, and nothing else.';
}

function wirePart(part: ModelPart): Record<string, unknown> {
  if ('text' in part) return { type: 'text', text: part.text };
  if ('inlineData' in part) {
    const { mimeType, data } = part.inlineData;
    const type = mimeType.split(';')[0]!.trim().toLowerCase();
    if (IMAGE_TYPES.has(type)) return { type: 'image_url', image_url: { url: `data:${type};base64,${data}` } };
    const format = AUDIO_FORMATS[type];
    if (format) return { type: 'input_audio', input_audio: { data, format } };
    throw new ModelServiceError(`The model service cannot take ${type} input.`, 'media');
  }
  throw new ModelServiceError('The model service cannot reach files in cloud storage.', 'media');
}

function wireMessage({ role, parts }: ModelContent, extraText: string | null): Record<string, unknown> {
  const all = extraText === null ? parts : [...parts, { text: extraText }];
  // Plain text goes as a string, which every service takes; parts only when media come along.
  const content = all.every((part) => 'text' in part)
    ? all.map((part) => (part as { text: string }).text).join('\n\n')
    : all.map(wirePart);
  return { role: role === 'model' ? 'assistant' : 'user', content };
}

/** The body of a chat completion for `request`, asked of the service's `model`. */
export function chatCompletionBody(request: TransportRequest, model: string, choices: WireChoices, stream: boolean): Record<string, unknown> {
  const config = request.generationConfig ?? {};
  const schema = config.responseSchema;
  const instruction = choices.json === 'object' || choices.json === 'prompt' ? jsonInstruction(schema) : null;
  const lastUser = request.contents.map((content) => content.role).lastIndexOf('user');
  const messages = request.contents.map((content, index) => wireMessage(content, index === lastUser ? instruction : null));
  if (request.systemInstruction) messages.unshift({ role: 'system', content: request.systemInstruction });

  const body: Record<string, unknown> = { model, messages, stream };
  if (choices.json === 'schema' && schema) body.response_format = { type: 'json_schema', json_schema: { name: 'answer', schema: wireSchema(schema) } };
  else if (choices.json === 'schema' || choices.json === 'object') body.response_format = { type: 'json_object' };
  if (choices.reasoning && config.thinkingConfig) body.reasoning_effort = config.thinkingConfig.thinkingLevel;
  if (config.temperature !== undefined) body.temperature = config.temperature;
  if (config.maxOutputTokens !== undefined) body.max_tokens = config.maxOutputTokens;
  return body;
}

/** A JSON answer's text with a Markdown code fence around it taken off (models add one when only asked in words). */
function withoutFence(text: string): string {
  return text.replace(/^\s*```(?:json)?[ \t]*\n?/i, '').replace(/\n?```\s*$/, '');
}

/** The text of an answer so far as the client should see it. */
export function visibleText(text: string, shape: AnswerShape): string {
  return shape.json ? withoutFence(text) : text;
}

/** The whole answer's text, a wrapped answer taken out of its wrapper. */
export function finalText(text: string, shape: AnswerShape): string {
  const visible = visibleText(text, shape);
  if (!shape.unwrap) return visible;
  try {
    const inner = (JSON.parse(visible) as Record<string, unknown>)[shape.unwrap];
    return inner === undefined ? visible : JSON.stringify(inner);
  } catch {
    // Left as it is: the client's parser reports it and the retry rule takes over.
    return visible;
  }
}

/** An answer in the client's terms; the service's content filter makes its text unreadable, as a blocked answer's. */
export function chatAnswer(text: string, finishReason: string | undefined): ModelAnswer {
  return {
    text: () => {
      if (finishReason === 'content_filter') throw new Error("Text not available. The model service's content filter blocked the answer.");
      return text;
    },
    candidates: [{ finishReason }],
  };
}

/** The text of a message's content, which some services send as a list of parts. */
export function contentText(content: unknown): string {
  if (typeof content === 'string') return content;
  if (!Array.isArray(content)) return '';
  return content.map((part) => (typeof part?.text === 'string' ? part.text : '')).join('');
}
