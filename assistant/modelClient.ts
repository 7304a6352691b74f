import { extractText, pieceText } from './answerText';
import { mergeStreamText } from './mergeStreamText';
import type { ModelAnswer, ModelRequest, ModelStream } from './modelRequest';
import { MODELS } from './models';
import { serviceKey } from '../base/services/registry';
import type { ModelTransport, TransportRequest } from './modelTransport';
import { NO_MODEL_TRANSPORT } from './noModelTransport';
import { parseJsonAnswer } from './parseJsonAnswer';
import { parsePartialRecord } from './partialJson';
import { DEFAULT_BACKOFF_MS, retryWithBackoff } from './retryWithBackoff';
import { withTimeout } from './withTimeout';

function toTransport({ model = 'FLASH', ...rest }: ModelRequest): TransportRequest {
  return { ...rest, modelKey: model, modelId: MODELS[model] };
}

export interface CallOptions {
  /** Attempts of the retry rule (default 4). */
  attempts?: number;
  /** The feature's time limit and the message the screen shows when it passes; the request is cancelled then. */
  timeout?: { ms: number; message: string };
  /** Ends the call when aborted (the learner left): the request in flight is cancelled and nothing is retried. */
  signal?: AbortSignal;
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

/** Rejects with the signal's reason once it aborts. */
function whenAborted(signal: AbortSignal): Promise<never> {
  return new Promise((_, reject) => {
    if (signal.aborted) reject(signal.reason);
    else signal.addEventListener('abort', () => reject(signal.reason), { once: true });
  });
}

/**
 * Runs `attempt` under the retry rule and then the time limit, each attempt with the call's
 * signal. When the call ends (answer, failure, time limit or the caller's abort) that signal
 * aborts, so a request still in flight is cancelled and a retry still waiting never starts:
 * an abandoned generation would keep costing the learner's service. Progress callbacks check
 * `isCurrent`, so nothing reaches the screen after the call has ended.
 */
function runCall<T>(attempt: (signal: AbortSignal, isCurrent: () => boolean) => Promise<T>, options: CallOptions, backoffMs: number): Promise<T> {
  const call = new AbortController();
  const { signal: callerSignal, timeout } = options;
  const onCallerAbort = () => call.abort(callerSignal!.reason);
  if (callerSignal?.aborted) onCallerAbort();
  else callerSignal?.addEventListener('abort', onCallerAbort, { once: true });
  const isCurrent = () => !call.signal.aborted;
  const retried = retryWithBackoff(() => attempt(call.signal, isCurrent), options.attempts, { signal: call.signal, backoffMs });
  const limited = timeout ? withTimeout(retried, timeout.ms, timeout.message) : retried;
  return Promise.race([limited, whenAborted(call.signal)]).finally(() => {
    callerSignal?.removeEventListener('abort', onCallerAbort);
    call.abort();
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
  generate(request: ModelRequest, signal?: AbortSignal): Promise<ModelAnswer>;
  /** One streamed generation, one attempt. */
  generateStream(request: ModelRequest, signal?: AbortSignal): Promise<ModelStream>;
  generateText(request: ModelRequest, options?: CallOptions): Promise<string>;
  generateJson<T>(request: ModelRequest, options: JsonCallOptions): Promise<T>;
  /** A streamed JSON answer, shown while it is written when `onPartial` is given. */
  streamJson<T>(request: ModelRequest, options: StreamJsonOptions): Promise<T>;
  /** A streamed text answer; falls back to the final answer when the pieces carried no text. */
  streamText(request: ModelRequest, options?: StreamTextOptions): Promise<string>;
}

export const MODEL = serviceKey<ModelClient>('model');

export interface ModelClientOptions {
  /** The retry rule's first wait (default 1000 ms, doubling each time); tests pass milliseconds. */
  backoffMs?: number;
}

/** The client over `transport`, asked at every call, so a change of model service applies at once. */
export function createModelClient(transport: () => ModelTransport, { backoffMs = DEFAULT_BACKOFF_MS }: ModelClientOptions = {}): ModelClient {
  const generate = (request: ModelRequest, signal?: AbortSignal) => transport().generate(toTransport(request), signal);
  const generateStream = (request: ModelRequest, signal?: AbortSignal) => transport().generateStream(toTransport(request), signal);
  return {
    isConfigured: () => transport() !== NO_MODEL_TRANSPORT,
    generate,
    generateStream,

    generateText: (request, options = {}) => runCall(async (signal) => extractText(await generate(request, signal)), options, backoffMs),

    generateJson<T>(request: ModelRequest, options: JsonCallOptions): Promise<T> {
      const jsonRequest = asJsonRequest(request);
      return runCall(async (signal) => {
        const answer = await generate(jsonRequest, signal);
        return parseJsonAnswer<T>(extractText(answer), answer, options.label);
      }, options, backoffMs);
    },

    streamJson<T>(request: ModelRequest, options: StreamJsonOptions): Promise<T> {
      const jsonRequest = asJsonRequest(request);
      const { onPartial } = options;
      return runCall(async (signal, isCurrent) => {
        const streamed = await generateStream(jsonRequest, signal);
        const text = await readStream(streamed, (textSoFar) => {
          if (!onPartial) return;
          const partial = parsePartialRecord(textSoFar);
          if (partial && isCurrent()) onPartial(partial);
        });
        return parseJsonAnswer<T>(text, streamed.response, options.label);
      }, options, backoffMs);
    },

    streamText(request, options = {}) {
      const { onText } = options;
      return runCall(async (signal, isCurrent) => {
        const streamed = await generateStream(request, signal);
        const text = await readStream(streamed, (textSoFar) => {
          if (onText && isCurrent()) onText(textSoFar);
        });
        return text || extractText(await streamed.response);
      }, options, backoffMs);
    },
  };
}
