// Stands in for the module worker in Node, where there is no Web Worker: messages are
// cloned both ways and delivered asynchronously, as between threads.
import type { ContentWorkerPort } from '../contentClient';
import type { ContentMessage, ContentRequest } from '../protocol';
import type { ContentEngine } from '../worker/contentEngine';

export class InProcessWorker extends EventTarget implements ContentWorkerPort {
  /** The statements posted, in order (status requests are not kept). */
  readonly posted: ContentRequest[] = [];
  terminated = false;

  /** With no engine the worker accepts requests and never answers. */
  constructor(private readonly engine: ContentEngine | null) {
    super();
  }

  postMessage(message: ContentMessage): void {
    const request = structuredClone(message);
    if (!('status' in request)) this.posted.push(request);
    void this.engine?.serve(request, (reply) => {
      const data = structuredClone(reply);
      queueMicrotask(() => {
        if (!this.terminated) this.dispatchEvent(new MessageEvent('message', { data }));
      });
    });
  }

  /** Delivers a message as if the worker had sent it. */
  send(data: unknown): void {
    this.dispatchEvent(new MessageEvent('message', { data }));
  }

  fail(): void {
    this.dispatchEvent(new Event('error', { cancelable: true }));
  }

  terminate(): void {
    this.terminated = true;
  }
}
