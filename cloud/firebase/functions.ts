import * as ff from 'firebase/functions';
import type { CallOptions, CloudFunctions } from '../contract';

/** Callable functions in us-central1, through the SDK unchanged. */
export class FirebaseFunctionsAdapter implements CloudFunctions {
  constructor(private readonly functions: ff.Functions) {}

  async call<Reply = unknown>(name: string, data: Readonly<Record<string, unknown>> = {}, options: CallOptions = {}): Promise<Reply> {
    const callable = ff.httpsCallable<Readonly<Record<string, unknown>>, Reply>(
      this.functions,
      name,
      options.timeoutMs === undefined ? {} : { timeout: options.timeoutMs },
    );
    return (await callable(data)).data;
  }
}
