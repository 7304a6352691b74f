// Requests to the learner's model service under its base address: a stalled answer is cut off,
// and every failure becomes a ModelServiceError that names the cause in the learner's terms.
import { ModelServiceError, errorMessage, fieldOf, type ModelServiceFailure } from '../modelErrors';

/** fetch as the host carries it: the host adds the key, so only Content-Type and Accept go along. */
export type ServiceFetch = (
  url: string,
  init: { method: 'POST'; headers: Record<string, string>; body: BodyInit; signal?: AbortSignal },
) => Promise<Response>;

export interface PostOptions {
  accept: string;
  contentType: string;
  signal?: AbortSignal;
  /** Named in a failure's message ("does not know the model …"). */
  model?: string;
}

export interface ServiceEndpoint {
  /** POSTs `body` to `path` under the base; resolves with a successful response or throws the failure. */
  post(path: string, body: BodyInit, options: PostOptions): Promise<Response>;
}

/** How long the service may stay silent, before its answer starts or between its pieces. */
export const DEFAULT_IDLE_MS = 180_000;

const DETAIL_LIMIT = 300;

/** The service's own words for a failure: its JSON error message where it sent one. */
async function detailOf(response: Response): Promise<string> {
  const body = (await response.text().catch(() => '')).trim();
  let detail = body;
  try {
    const parsed: unknown = JSON.parse(body);
    const error = fieldOf(parsed, 'error');
    const candidates = [fieldOf(error, 'message'), error, fieldOf(parsed, 'message'), fieldOf(parsed, 'detail')];
    detail = candidates.find((value): value is string => typeof value === 'string' && value.trim() !== '') ?? body;
  } catch {
    // Not JSON: the text is the detail.
  }
  return (detail || response.statusText || 'no details').slice(0, DETAIL_LIMIT);
}

function busyMessage(status: number, detail: string): string {
  if (status === 429) return 'The model service is rate limiting requests (429).';
  if (status === 408 || status === 504) return `The model service timed out (${status}).`;
  return `The model service failed (${status}): ${detail}`;
}

/** The failure a response stands for. */
export async function failureOf(response: Response, path: string, model?: string): Promise<ModelServiceError> {
  const { status } = response;
  const fail = (message: string, failure: ModelServiceFailure) => new ModelServiceError(message, failure, status);
  if (status >= 300 && status < 400) {
    const location = response.headers.get('location') ?? 'another address';
    return fail(`The model service redirected the request to ${location}; use that address instead.`, 'redirect');
  }
  const detail = await detailOf(response);
  if (status === 401) return fail('The model service refused the key.', 'key');
  if (status === 403) return fail(`The model service refused access to ${model ? `the model ${model}` : path}: ${detail}`, 'access');
  if (status === 404) {
    return model && /model/i.test(detail)
      ? fail(`The model service does not know the model ${model}.`, 'model')
      : fail(`The model service has no ${path} at this address.`, 'endpoint');
  }
  if (status === 408 || status === 409 || status === 429 || status >= 500) return fail(busyMessage(status, detail), 'busy');
  return fail(`The model service refused the request (${status}): ${detail}`, 'request');
}

/**
 * Aborts when the service has been silent for `idleMs`; `touch` restarts the clock whenever
 * something arrives.
 */
function idleGuard(idleMs: number) {
  const controller = new AbortController();
  let timer: ReturnType<typeof setTimeout> | undefined;
  const touch = () => {
    clearTimeout(timer);
    timer = setTimeout(() => controller.abort(), idleMs);
  };
  touch();
  return { signal: controller.signal, touch, stop: () => clearTimeout(timer), stalled: () => controller.signal.aborted };
}

function stallFailure(): ModelServiceError {
  return new ModelServiceError('The model service timed out: it stopped answering.', 'timeout');
}

/** The body as it arrives, restarting the guard with each piece and naming a stall for what it is. */
function guardedBody(body: ReadableStream<Uint8Array>, guard: ReturnType<typeof idleGuard>): ReadableStream<Uint8Array> {
  const reader = body.getReader();
  return new ReadableStream<Uint8Array>({
    async pull(controller) {
      try {
        const { done, value } = await reader.read();
        if (done) {
          guard.stop();
          controller.close();
        } else {
          guard.touch();
          controller.enqueue(value);
        }
      } catch (error) {
        guard.stop();
        controller.error(guard.stalled() ? stallFailure() : error);
      }
    },
    cancel(reason) {
      guard.stop();
      return reader.cancel(reason);
    },
  });
}

export interface EndpointOptions {
  fetch: ServiceFetch;
  /** The base address as configured, for example "http://127.0.0.1:8080/v1". */
  base: () => string;
  idleMs?: number;
}

export function createServiceEndpoint({ fetch, base, idleMs = DEFAULT_IDLE_MS }: EndpointOptions): ServiceEndpoint {
  return {
    async post(path, body, { accept, contentType, signal, model }) {
      const guard = idleGuard(idleMs);
      const url = base().replace(/\/+$/, '') + path;
      let response: Response;
      try {
        response = await fetch(url, {
          method: 'POST',
          headers: { Accept: accept, 'Content-Type': contentType },
          body,
          signal: signal ? AbortSignal.any([signal, guard.signal]) : guard.signal,
        });
      } catch (error) {
        guard.stop();
        if (guard.stalled()) throw stallFailure();
        if (signal?.aborted) throw error;
        throw new ModelServiceError(`The model service could not be reached: ${errorMessage(error)}`, 'unreachable');
      }
      if (!response.ok) {
        guard.stop();
        throw await failureOf(response, path, model);
      }
      if (!response.body) {
        guard.stop();
        return response;
      }
      return new Response(guardedBody(response.body, guard), { status: response.status, headers: response.headers });
    },
  };
}
