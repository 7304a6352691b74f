import { contentAssetFor, type ContentGroup, type ContentManifest } from './manifest';
import { isContentReply, type ContentBindValue, type ContentMessage, type ContentReply, type ContentRow, type ContentWorkerStatus } from './protocol';

export const REQUEST_TIMEOUT_MS = 90_000;

export const TIMED_OUT = 'Content database request timed out';
export const START_FAILED = 'Could not start the content database';
export const READ_FAILED = 'Could not read the content database response';

/** What the client needs of the background worker (a module `Worker` in the page). */
export interface ContentWorkerPort {
  postMessage(message: ContentMessage): void;
  terminate(): void;
  addEventListener(type: 'message' | 'messageerror' | 'error', listener: (event: Event) => void): void;
}

export interface ContentClientOptions {
  manifest: ContentManifest;
  createWorker: () => ContentWorkerPort;
  timeoutMs?: number;
}

export interface ContentClient {
  query<Row extends object = ContentRow>(
    group: ContentGroup,
    locale: string,
    sql: string,
    values?: readonly ContentBindValue[],
  ): Promise<Row[]>;
  /** The worker's counters, once every request posted before has been answered. */
  status(): Promise<ContentWorkerStatus>;
  /** Microseconds per run of a statement inside the worker, one figure per batch (benchmarks). */
  time(
    group: ContentGroup,
    locale: string,
    sql: string,
    values: readonly ContentBindValue[],
    timing: { batches: number; batchSize: number },
  ): Promise<number[]>;
}

interface Pending {
  resolve: (reply: ContentReply) => void;
  reject: (error: Error) => void;
  timer: ReturnType<typeof setTimeout>;
}

/**
 * The page side of the content worker: numbers each request, keeps it pending until its
 * reply, and replaces the worker when it fails, answers garbage or lets a request time out.
 */
export function createContentClient(options: ContentClientOptions): ContentClient {
  const timeoutMs = options.timeoutMs ?? REQUEST_TIMEOUT_MS;
  const pending = new Map<number, Pending>();
  let worker: ContentWorkerPort | null = null;
  let nextId = 1;

  // Stops the worker and fails every pending request; the next request starts a new worker.
  function drop(message: string) {
    worker?.terminate();
    worker = null;
    for (const request of pending.values()) {
      clearTimeout(request.timer);
      request.reject(new Error(message));
    }
    pending.clear();
  }

  function receive(data: unknown) {
    if (!isContentReply(data)) {
      drop(READ_FAILED);
      return;
    }
    const request = pending.get(data.id);
    if (!request) return;
    clearTimeout(request.timer);
    pending.delete(data.id);
    if ('error' in data) request.reject(new Error(data.error));
    else request.resolve(data);
  }

  function currentWorker(): ContentWorkerPort {
    if (worker) return worker;
    const created = options.createWorker();
    // Events from a worker that has been replaced are ignored.
    created.addEventListener('message', (event) => {
      if (worker === created) receive((event as MessageEvent).data);
    });
    created.addEventListener('messageerror', () => {
      if (worker === created) drop(READ_FAILED);
    });
    created.addEventListener('error', (event) => {
      event.preventDefault();
      if (worker === created) drop(START_FAILED);
    });
    worker = created;
    return created;
  }

  /** Numbers a message, keeps it pending until its reply or the time-out, and posts it. */
  function send(message: (id: number) => ContentMessage): Promise<ContentReply> {
    return new Promise<ContentReply>((resolve, reject) => {
      let port: ContentWorkerPort;
      try {
        port = currentWorker();
      } catch {
        reject(new Error(START_FAILED));
        return;
      }
      const id = nextId++;
      const timer = setTimeout(() => drop(TIMED_OUT), timeoutMs);
      pending.set(id, { resolve, reject, timer });
      try {
        port.postMessage(message(id));
      } catch (error) {
        clearTimeout(timer);
        pending.delete(id);
        reject(error instanceof Error ? error : new Error(String(error)));
      }
    });
  }

  return {
    async query<Row extends object = ContentRow>(
      group: ContentGroup,
      locale: string,
      sql: string,
      values: readonly ContentBindValue[] = [],
    ): Promise<Row[]> {
      const asset = contentAssetFor(options.manifest, group, locale);
      const reply = await send((id) => ({ id, asset, sql, values }));
      if (!('rows' in reply)) throw new Error(READ_FAILED);
      return reply.rows as Row[];
    },
    async status() {
      const reply = await send((id) => ({ id, status: true }));
      if (!('status' in reply)) throw new Error(READ_FAILED);
      return reply.status;
    },
    async time(group, locale, sql, values, timing) {
      const asset = contentAssetFor(options.manifest, group, locale);
      const reply = await send((id) => ({ id, asset, sql, values, timing }));
      if (!('timings' in reply)) throw new Error(READ_FAILED);
      return reply.timings;
    },
  };
}
