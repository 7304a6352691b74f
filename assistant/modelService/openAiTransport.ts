// Generation through the learner's OpenAI-compatible service: /chat/completions, streamed as
// server-sent events. Refused optional parts (a JSON schema, a reasoning effort) are dropped
// once per request, and remembered for the service once the plainer request has worked.
import { ModelServiceError, fieldOf } from '../modelErrors';
import type { ModelAnswer } from '../modelRequest';
import type { ModelTransport, TransportRequest } from '../modelTransport';
import {
  JSON_MODES,
  answerShape,
  chatAnswer,
  chatCompletionBody,
  contentText,
  finalText,
  visibleText,
  wantsJson,
  type AnswerShape,
  type JsonMode,
  type WireChoices,
} from './chatWire';
import { serverSentEvents } from './serverSentEvents';
import type { ServiceEndpoint } from './serviceEndpoint';

const PATH = '/chat/completions';

/** What this service has refused so far; forgotten when the base address changes. */
interface Refusals {
  base: string;
  /** The strongest JSON mode the service has not refused. */
  json: JsonMode;
  reasoningRefused: boolean;
}

export interface OpenAiTransportOptions {
  endpoint: ServiceEndpoint;
  base: () => string;
  /** The service's name for a model key. */
  modelName: (request: TransportRequest) => string;
}

/** The plainer request to try after a refusal of `choices`, or null when there is none. */
function fallbackFor(choices: WireChoices, error: unknown): WireChoices | null {
  if (!(error instanceof ModelServiceError) || (error.status !== 400 && error.status !== 422)) return null;
  if (choices.reasoning && /reasoning/i.test(error.message)) return { ...choices, reasoning: false };
  const weaker = choices.json && JSON_MODES[JSON_MODES.indexOf(choices.json) + 1];
  return weaker ? { ...choices, json: weaker } : null;
}

function firstChoice(data: unknown): Record<string, unknown> | undefined {
  const choices = fieldOf(data, 'choices');
  return Array.isArray(choices) ? (choices[0] as Record<string, unknown> | undefined) : undefined;
}

/** A failure the service reports inside a successful response (some do, mid-stream). */
function reportedFailure(data: unknown): ModelServiceError | null {
  const error = fieldOf(data, 'error');
  if (error === undefined || error === null) return null;
  const message = typeof error === 'string' ? error : String(fieldOf(error, 'message') ?? 'unknown error');
  const status = Number(fieldOf(error, 'code'));
  return new ModelServiceError(`The model service failed: ${message}`, 'busy', Number.isInteger(status) && status >= 400 ? status : undefined);
}

function parsedEvent(event: string): unknown {
  try {
    return JSON.parse(event);
  } catch {
    throw new ModelServiceError('The model service sent a stream piece that is not JSON.', 'request');
  }
}

async function wholeAnswer(response: Response, shape: AnswerShape): Promise<ModelAnswer> {
  const data: unknown = await response.json().catch(() => {
    throw new ModelServiceError('The model service answered with something other than JSON.', 'request');
  });
  const failure = reportedFailure(data);
  if (failure) throw failure;
  const choice = firstChoice(data);
  const text = contentText(fieldOf(fieldOf(choice, 'message'), 'content'));
  return chatAnswer(finalText(text, shape), fieldOf(choice, 'finish_reason') as string | undefined);
}

export function createOpenAiTransport({ endpoint, base, modelName }: OpenAiTransportOptions): ModelTransport {
  let refusals: Refusals = { base: '', json: 'schema', reasoningRefused: false };

  function known(): Refusals {
    if (refusals.base !== base()) refusals = { base: base(), json: 'schema', reasoningRefused: false };
    return refusals;
  }

  function choicesFor(request: TransportRequest): WireChoices {
    const { json, reasoningRefused } = known();
    const strongest: JsonMode = request.generationConfig?.responseSchema ? 'schema' : 'object';
    const mode = JSON_MODES[Math.max(JSON_MODES.indexOf(strongest), JSON_MODES.indexOf(json))]!;
    return { json: wantsJson(request) ? mode : null, reasoning: !reasoningRefused && request.generationConfig?.thinkingConfig !== undefined };
  }

  async function send(request: TransportRequest, stream: boolean, signal?: AbortSignal): Promise<Response> {
    const model = modelName(request);
    const post = (choices: WireChoices) =>
      endpoint.post(PATH, JSON.stringify(chatCompletionBody(request, model, choices, stream)), {
        accept: stream ? 'text/event-stream' : 'application/json',
        contentType: 'application/json',
        signal,
        model,
      });
    const choices = choicesFor(request);
    try {
      return await post(choices);
    } catch (error) {
      const fallback = fallbackFor(choices, error);
      if (!fallback) throw error;
      const response = await post(fallback);
      const remembered = known();
      if (fallback.json !== choices.json) remembered.json = fallback.json!;
      if (fallback.reasoning !== choices.reasoning) remembered.reasoningRefused = true;
      return response;
    }
  }

  return {
    async generate(request, signal) {
      return wholeAnswer(await send(request, false, signal), answerShape(request));
    },

    async generateStream(request, signal) {
      const shape = answerShape(request);
      const response = await send(request, true, signal);
      // A service that does not stream answers the whole at once.
      if (!response.headers.get('content-type')?.includes('text/event-stream')) {
        const answer = wholeAnswer(response, shape);
        answer.catch(() => undefined);
        return { stream: (async function* () { yield await answer; })(), response: answer };
      }

      let settle!: { resolve: (answer: ModelAnswer) => void; reject: (error: unknown) => void };
      const final = new Promise<ModelAnswer>((resolve, reject) => (settle = { resolve, reject }));
      // The caller reads the stream; a failure reaches it there first.
      final.catch(() => undefined);

      async function* pieces(): AsyncGenerator<ModelAnswer> {
        let text = '';
        let finishReason: string | undefined;
        try {
          for await (const event of serverSentEvents(response.body!)) {
            const data = parsedEvent(event);
            const failure = reportedFailure(data);
            if (failure) throw failure;
            const choice = firstChoice(data);
            const delta = contentText(fieldOf(fieldOf(choice, 'delta'), 'content'));
            finishReason = (fieldOf(choice, 'finish_reason') as string | null | undefined) ?? finishReason;
            if (!delta) continue;
            text += delta;
            // Each piece carries the whole text so far: the client's merge takes cumulative
            // pieces as they are, while short deltas could look like repeats of the text's start.
            // A wrapped answer only makes sense whole, so it comes at the end.
            if (!shape.unwrap) yield chatAnswer(visibleText(text, shape), finishReason);
          }
          const answer = chatAnswer(finalText(text, shape), finishReason);
          if (shape.unwrap) yield answer;
          settle.resolve(answer);
        } catch (error) {
          settle.reject(error);
          throw error;
        }
      }
      return { stream: pieces(), response: final };
    },
  };
}
