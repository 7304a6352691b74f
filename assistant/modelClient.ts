import { extractText, pieceText } from './answerText';
import { mergeStreamText } from './mergeStreamText';
import type { ModelAnswer, ModelRequest, ModelStream } from './modelRequest';
import { MODELS } from './models';
import { serviceKey } from '../base/services/registry';
import type { ModelTransport, TransportRequest } from './modelTransport';
import { NO_MODEL_TRANSPORT } from './noModelTransport';
import { parseJsonAnswer } from './parseJsonAnswer';
import { parsePartialRecord } from './partialJson';
import { retryWithBackoff } from './retryWithBackoff';
import { withTimeout } from './withTimeout';

function toTransport({ model = 'FLASH', ...rest }: ModelRequest): TransportRequest {
  return { ...rest, modelId: MODELS[model] };
}

export interface CallOptions {
  /** Attempts of the retry rule (default 4). */
  attempts?: number;
  /** The feature's time limit and the message the screen shows when it passes. */
  timeout?: { ms: number; message: string };
}

export interface JsonCallOptions extends CallOptions {
  /** Names the answer in a parse failure: "Failed to parse <label> JSON: …". */
  label: string;
}

export interface StreamJsonOptions extends JsonCallOptions {
  /** Receives what the answer holds so far, each time a piece arrives and parses leniently. */
  onPartial?: (partial: Record<string, unknown>) => void;
}

export interface StreamTextOptions extends CallOptions {
  /** Receives the whole text so far each time a piece arrives. */
  onText?: (textSoFar: string) => void;
}

/**
 * Runs `attempt` under the retry rule and then the time limit. Progress callbacks stop once the
 * call has settled, so a retry still running after a time-out never reaches the screen.
 */
function runCall<T>(attempt: (isCurrent: () => boolean) => Promise<T>, options: CallOptions): Promise<T> {
  let settled = false;
  const isCurrent = () => !settled;
  const retried = retryWithBackoff(() => attempt(isCurrent), options.attempts);
  const limited = options.timeout ? withTimeout(retried, options.timeout.ms, options.timeout.message) : retried;
  return limited.finally(() => {
    settled = true;
  });
}

function asJsonRequest(request: ModelRequest): ModelRequest {
  return { ...request, generationConfig: { ...request.generationConfig, responseMimeType: 'application/json' } };
}

/** Reads a stream to its end, merging pieces; `onText` sees the text after each piece. */
async function readStream({ stream, response }: ModelStream, onText: (textSoFar: string) => void): Promise<string> {
  // When the stream fails, the final answer fails the same way; the stream's error is the one reported.
  response.catch(() => undefined);
  let text = '';
  for await (const piece of stream) {
    text = mergeStreamText(text, pieceText(piece));
    onText(text);
  }
  return text;
}

/** Every generation of the app goes through this client, whichever transport answers. */
export interface ModelClient {
  /** False when no model service is configured: features say so instead of trying. */
  isConfigured(): boolean;
  /** One generation, one attempt. */
  generate(request: ModelRequest): Promise<ModelAnswer>;
  /** One streamed generation, one attempt. */
  generateStream(request: ModelRequest): Promise<ModelStream>;
  generateText(request: ModelRequest, options?: CallOptions): Promise<string>;
  generateJson<T>(request: ModelRequest, options: JsonCallOptions): Promise<T>;
  /** A streamed JSON answer, shown while it is written when `onPartial` is given. */
  streamJson<T>(request: ModelRequest, options: StreamJsonOptions): Promise<T>;
  /** A streamed text answer; falls back to the final answer when the pieces carried no text. */
  streamText(request: ModelRequest, options?: StreamTextOptions): Promise<string>;
}

export const MODEL = serviceKey<ModelClient>('model');

/** The client over `transport`, asked at every call, so a change of model service applies at once. */
export function createModelClient(transport: () => ModelTransport): ModelClient {
  const generate = (request: ModelRequest) => transport().generate(toTransport(request));
  const generateStream = (request: ModelRequest) => transport().generateStream(toTransport(request));
  return {
    isConfigured: () => transport() !== NO_MODEL_TRANSPORT,
    generate,
    generateStream,

    generateText: (request, options = {}) => runCall(async () => extractText(await generate(request)), options),

    generateJson<T>(request: ModelRequest, options: JsonCallOptions): Promise<T> {
      const jsonRequest = asJsonRequest(request);
      return runCall(async () => {
        const answer = await generate(jsonRequest);
        return parseJsonAnswer<T>(extractText(answer), answer, options.label);
      }, options);
    },

    streamJson<T>(request: ModelRequest, options: StreamJsonOptions): Promise<T> {
      const jsonRequest = asJsonRequest(request);
      const { onPartial } = options;
      return runCall(async (isCurrent) => {
        const streamed = await generateStream(jsonRequest);
        const text = await readStream(streamed, (textSoFar) => {
          if (!onPartial) return;
          const partial = parsePartialRecord(textSoFar);
          if (partial && isCurrent()) onPartial(partial);
        });
        return parseJsonAnswer<T>(text, streamed.response, options.label);
      }, options);
    },

    streamText(request, options = {}) {
      const { onText } = options;
      return runCall(async (isCurrent) => {
        const streamed = await generateStream(request);
        const text = await readStream(streamed, (textSoFar) => {
          if (onText && isCurrent()) onText(textSoFar);
        });
        return text || extractText(await streamed.response);
      }, options);
    },
  };
}
