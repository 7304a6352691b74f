import type { CallOptions, CloudFunctions } from '../contract';
import { CloudError } from '../errors';

type Handler = (data: Readonly<Record<string, unknown>>) => Promise<unknown>;

/**
 * Callable functions on this computer. Only those that need no server exist; every other name
 * fails at once with "unimplemented" (never "unavailable", which the app reads as offline).
 */
export class LocalFunctions implements CloudFunctions {
  constructor(private readonly handlers: Readonly<Record<string, Handler>>) {}

  async call<Reply = unknown>(name: string, data: Readonly<Record<string, unknown>> = {}, options: CallOptions = {}): Promise<Reply> {
    const handler = Object.hasOwn(this.handlers, name) ? this.handlers[name] : undefined;
    if (!handler) {
      throw new CloudError('unimplemented', `${name} needs Orvana's cloud service, which is not configured on this computer.`);
    }
    return (await withTimeout(handler(data), options.timeoutMs, name)) as Reply;
  }
}

function withTimeout<T>(work: Promise<T>, timeoutMs: number | undefined, name: string): Promise<T> {
  if (timeoutMs === undefined) return work;
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new CloudError('deadline-exceeded', `${name} took longer than ${timeoutMs} ms.`)), timeoutMs);
    work.then(
      (value) => {
        clearTimeout(timer);
        resolve(value);
      },
      (error: unknown) => {
        clearTimeout(timer);
        reject(error);
      },
    );
  });
}
