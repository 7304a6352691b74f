/** The service refused the content; screens tell it apart from transient failures. */
export class ContentBlockedError extends Error {
  constructor(message = 'Content blocked by safety filters') {
    super(message);
    this.name = 'ContentBlockedError';
  }
}

/** App Check is throttling this client; never retried. `retryAfter` is the service's own wording. */
export class AppCheckThrottledError extends Error {
  readonly code = 'appcheck/throttled';

  constructor(readonly retryAfter?: string) {
    super('appcheck/throttled');
    this.name = 'AppCheckThrottledError';
  }
}

/** Neither the streamed nor the final text of an answer parsed. The retry rule retries this code. */
export class ModelParseError extends Error {
  readonly code = 'parse-failed';

  constructor(label: string, reason: string) {
    super(`Failed to parse ${label} JSON: ${reason}`);
    this.name = 'ModelParseError';
  }
}

/**
 * No language model is configured in this build. The code is "unimplemented" and the message
 * avoids the words the retry rule treats as transient, so a call fails once and at once.
 */
export class ModelNotConfiguredError extends Error {
  readonly code = 'unimplemented';

  constructor() {
    super('No language model is configured for Orvana, so this feature cannot run.');
    this.name = 'ModelNotConfiguredError';
  }
}

export const EMPTY_ANSWER_MESSAGE = 'Empty response from AI model';
export const MAX_RETRIES_MESSAGE = 'Max retries exceeded';

export function unreadableAnswerMessage(reason: string): string {
  return `Failed to extract response: ${reason}`;
}

export function appCheckRefreshMessage(reason: string): string {
  return (
    `Firebase App Check token refresh failed: ${reason}. If you're on localhost, verify the domain is ` +
    `allowed for your reCAPTCHA v3 key or register the Firebase App Check debug token.`
  );
}

/** The code of any error that carries one (ours or the service SDK's), else "". */
export function errorCode(error: unknown): string {
  const code = fieldOf(error, 'code');
  return typeof code === 'string' ? code : '';
}

export function errorMessage(error: unknown): string {
  if (error instanceof Error) return error.message;
  const message = fieldOf(error, 'message');
  return typeof message === 'string' ? message : String(error);
}

export function fieldOf(value: unknown, name: string): unknown {
  return typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[name] : undefined;
}

/** Why the learner's own model service failed, for the screens to put in their words. */
export type ModelServiceFailure =
  | 'key' // 401: the key is missing or wrong
  | 'access' // 403: the key may not use this model or endpoint
  | 'model' // 404 naming the model
  | 'endpoint' // 404 otherwise: the address does not lead to the API
  | 'request' // 400 and other refusals of the request itself
  | 'media' // an attachment the service cannot take
  | 'busy' // 408, 409, 429, 5xx: worth another try later
  | 'timeout' // no answer within the time the service is given
  | 'redirect' // a 3xx, which is not followed
  | 'unreachable'; // no connection

/**
 * The learner's OpenAI-compatible service failed. `status` is the HTTP status where there was
 * one, so the retry rule applies to it as to any other HTTP failure.
 */
export class ModelServiceError extends Error {
  constructor(
    message: string,
    readonly failure: ModelServiceFailure,
    readonly status?: number,
  ) {
    super(message);
    this.name = 'ModelServiceError';
  }
}
