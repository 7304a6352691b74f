import { AppCheckThrottledError, errorCode, errorMessage, fieldOf } from './modelErrors';

const RETRYABLE_STATUSES: ReadonlySet<number> = new Set([408, 409, 429, 500, 503, 504]);

const TRANSIENT_WORDS = /\b(rate limit|rate-limit|rate limited|rate limiting|resource_exhausted|internal|unavailable|overloaded)\b/i;

const NETWORK_PHRASES = [
  'failed to fetch',
  'networkerror',
  'network request failed',
  'error fetching from',
  'the network connection was lost',
  'load failed',
];

const THROTTLE_PHRASES = ['appcheck/throttled', 'requests throttled due to previous 403 error'];
const RETRY_AFTER = /attempts allowed again after([\s\S]*?)\(appcheck\/throttled\)/i;

/** The HTTP status of a failure: its own field, the SDK's error data, or "[NNN …]" in its message. */
export function httpStatusOf(error: unknown): number | undefined {
  const candidates = [
    fieldOf(error, 'status'),
    fieldOf(fieldOf(error, 'customData'), 'status'),
    fieldOf(fieldOf(error, 'customErrorData'), 'status'),
  ];
  for (const candidate of candidates) {
    const status = asStatus(candidate);
    if (status !== undefined) return status;
  }
  const bracketed = /\[(\d{3})(?:\s[^\]]*)?\]/.exec(errorMessage(error));
  return bracketed ? Number(bracketed[1]) : undefined;
}

function asStatus(value: unknown): number | undefined {
  if (typeof value === 'number' && Number.isInteger(value)) return value;
  if (typeof value === 'string' && /^\d{3}$/.test(value)) return Number(value);
  return undefined;
}

function isHttpError(status: number | undefined): status is number {
  return status !== undefined && status >= 400 && status <= 599;
}

function deviceIsOffline(): boolean {
  return typeof navigator !== 'undefined' && navigator.onLine === false;
}

/**
 * A failure of the connection rather than of the request: worth another try, not worth a report.
 * An abort is not one: it is a decision (a time limit passed, the learner left), so it ends the
 * call instead of starting another request.
 */
export function isTransientNetworkFailure(error: unknown): boolean {
  if (isAbort(error)) return false;
  if (deviceIsOffline()) return true;
  const status = httpStatusOf(error);
  if (isHttpError(status)) return false;
  const message = errorMessage(error).toLowerCase();
  return status === undefined && NETWORK_PHRASES.some((phrase) => message.includes(phrase));
}

function isAbort(error: unknown): boolean {
  const name = fieldOf(error, 'name');
  return typeof name === 'string' && name.toLowerCase() === 'aborterror';
}

export interface AppCheckThrottle {
  /** When the service allows attempts again, in its own words; absent when it did not say. */
  readonly retryAfter?: string;
}

/** The App Check throttle this failure reports, or null when it is something else. */
export function appCheckThrottleOf(error: unknown): AppCheckThrottle | null {
  if (error instanceof AppCheckThrottledError) return { retryAfter: error.retryAfter };
  const message = errorMessage(error);
  const lower = message.toLowerCase();
  if (!THROTTLE_PHRASES.some((phrase) => lower.includes(phrase))) return null;
  const retryAfter = RETRY_AFTER.exec(message)?.[1]?.trim();
  return retryAfter ? { retryAfter } : {};
}

export function isRetryableFailure(error: unknown): boolean {
  if (isAbort(error) || appCheckThrottleOf(error)) return false;
  const status = httpStatusOf(error);
  if (isHttpError(status)) return RETRYABLE_STATUSES.has(status);
  return (
    isTransientNetworkFailure(error) ||
    errorCode(error) === 'parse-failed' ||
    TRANSIENT_WORDS.test(errorMessage(error))
  );
}
