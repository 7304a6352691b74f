// The page side of the host's model-service bridge: the learner's OpenAI-compatible service is
// reached through the host, which holds the base address and the API key. The page can set or
// clear the key but never read it, and the host sends requests only under the base address and
// never follows a redirect.
import { base64ToBytes, bytesToBase64 } from './base64';
import type { DesktopBridge } from './bridge';

export type ModelKeyStore = 'secret-service' | 'file';

export interface ModelServiceStatus {
  /** The base address, "" when no service is configured. */
  base: string;
  /** Where the key is kept: the desktop's Secret Service, or a file only this user can read. */
  keyStore: ModelKeyStore;
  keyStored: boolean;
}

/** What `hostFetch` takes: fetch's own options, as far as the host carries them. */
export interface HostRequestInit {
  method?: 'GET' | 'POST';
  /** Only Content-Type and Accept; the host adds the key itself. */
  headers?: Record<string, string>;
  /** Any fetch body (text, bytes, Blob, FormData), sent as bytes; at most about 750 kB. */
  body?: BodyInit | null;
  signal?: AbortSignal;
}

type ModelResponseEvent =
  | { id: string; type: 'head'; status: number; headers: Record<string, string> }
  | { id: string; type: 'chunk'; data: string }
  | { id: string; type: 'end' }
  | { id: string; type: 'error'; message: string; cancelled: boolean };

type Bridge = Pick<DesktopBridge, 'invoke' | 'listen'>;

/** Sets the base address, for example "http://127.0.0.1:8080/v1"; "" means none. Another address clears the key. */
export async function setModelBase(bridge: Bridge, base: string): Promise<void> {
  await bridge.invoke('set_model_base', { base });
}

/** Stores the API key for the current base address. */
export async function setModelKey(bridge: Bridge, key: string): Promise<void> {
  await bridge.invoke('set_model_key', { key });
}

export async function clearModelKey(bridge: Bridge): Promise<void> {
  await bridge.invoke('clear_model_key');
}

export function modelServiceStatus(bridge: Bridge): Promise<ModelServiceStatus> {
  return bridge.invoke<ModelServiceStatus>('model_service_status');
}

// Statuses whose response has no body, which the Response constructor insists on.
const NULL_BODY_STATUSES = new Set([204, 205, 304]);

function abortError(): DOMException {
  return new DOMException('The model request was aborted.', 'AbortError');
}

async function serializeBody(init: HostRequestInit): Promise<{ body?: string; contentType: string | null }> {
  if (init.body === undefined || init.body === null) return { contentType: null };
  const serialized = new Response(init.body);
  return { body: bytesToBase64(new Uint8Array(await serialized.arrayBuffer())), contentType: serialized.headers.get('content-type') };
}

/**
 * `fetch` for the model service: resolves with a standard Response once the head arrives, whose
 * body streams as the service answers (server-sent events included). Aborting `signal` cancels the
 * request in the host and rejects, or errors the body, with an AbortError, as fetch does. A
 * redirect comes back as its own 3xx response.
 */
export async function hostFetch(bridge: Bridge, url: string, init: HostRequestInit = {}): Promise<Response> {
  const { signal } = init;
  if (signal?.aborted) throw abortError();
  const { body, contentType } = await serializeBody(init);
  const headers = { ...init.headers };
  if (contentType && !Object.keys(headers).some((name) => name.toLowerCase() === 'content-type')) headers['Content-Type'] = contentType;
  const id = crypto.randomUUID();

  return new Promise<Response>((resolve, reject) => {
    let stream: ReadableStreamDefaultController<Uint8Array> | null = null;
    let done = false;
    const fail = (error: Error) => {
      if (stream) stream.error(error);
      else reject(error);
      finish();
    };
    const onAbort = () => {
      bridge.invoke('cancel_model_request', { id }).catch(() => undefined);
      fail(abortError());
    };
    const stopListening = bridge.listen('model-response', (payload) => {
      const event = payload as ModelResponseEvent;
      if (done || event?.id !== id) return;
      if (event.type === 'head') {
        const nullBody = NULL_BODY_STATUSES.has(event.status);
        const responseBody = nullBody
          ? null
          : new ReadableStream<Uint8Array>({
              start: (controller) => void (stream = controller),
              cancel: onAbort,
            });
        resolve(new Response(responseBody, { status: event.status, headers: event.headers }));
      } else if (event.type === 'chunk') {
        stream?.enqueue(base64ToBytes(event.data));
      } else if (event.type === 'end') {
        stream?.close();
        finish();
      } else {
        fail(event.cancelled ? abortError() : new Error(event.message));
      }
    });
    function finish() {
      done = true;
      stopListening();
      signal?.removeEventListener('abort', onAbort);
    }
    signal?.addEventListener('abort', onAbort, { once: true });
    bridge.invoke('model_request', { id, method: init.method ?? 'GET', url, headers, ...(body === undefined ? {} : { body }) }).catch(fail);
  });
}
