import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  appCheckThrottleOf,
  httpStatusOf,
  isRetryableFailure,
  isTransientNetworkFailure,
} from './failureClassification';
import { AppCheckThrottledError, ModelNotConfiguredError, ModelParseError } from './modelErrors';

function failure(message: string, fields: Record<string, unknown> = {}): Error {
  return Object.assign(new Error(message), fields);
}

const THROTTLED =
  'AppCheck: Requests throttled due to previous 403 error. Attempts allowed again after 12 minutes (appcheck/throttled).';

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('httpStatusOf', () => {
  it.each([
    ['its own status', failure('x', { status: 429 }), 429],
    ['the SDK custom data', failure('x', { customData: { status: 503 } }), 503],
    ['the SDK error data', failure('x', { customErrorData: { status: 500 } }), 500],
    ['its own status before the error data', failure('x', { status: 400, customErrorData: { status: 503 } }), 400],
    ['a bracketed status in the message', failure('Error fetching from https://x: [503 Service Unavailable] busy'), 503],
    ['a bare bracketed status', failure('[429] slow down'), 429],
    ['nothing', failure('Failed to fetch'), undefined],
    ['digits that are not a bracketed status', failure('took 503 ms [abc]'), undefined],
  ])('reads %s', (_, error, status) => {
    expect(httpStatusOf(error)).toBe(status);
  });
});

describe('isRetryableFailure', () => {
  it.each<[string, unknown, boolean]>([
    ...[408, 409, 429, 500, 503, 504].map((status): [string, unknown, boolean] => [`status ${status}`, failure('x', { status }), true]),
    ...[400, 401, 403, 404, 502].map((status): [string, unknown, boolean] => [`status ${status}`, failure('x', { status }), false]),
    ['"[503 …]" in the message', failure('[503 Service Unavailable] try later'), true],
    ['a 400 whose message says INTERNAL', failure('[400 Bad Request] INTERNAL'), false],
    ['a fetch failure with no status', new TypeError('Failed to fetch'), true],
    ['an aborted request', failure('The operation was aborted.', { name: 'AbortError' }), false],
    ['our parse failure', new ModelParseError('story', 'Unexpected end of JSON input'), true],
    ['"rate limited"', failure('Caller was rate limited'), true],
    ['"rate-limit"', failure('rate-limit hit'), true],
    ['RESOURCE_EXHAUSTED', failure('RESOURCE_EXHAUSTED: quota'), true],
    ['"Internal" as a word', failure('Internal error encountered.'), true],
    ['"internals" (not the whole word)', failure('bad internals'), false],
    ['"unavailable" in any case', failure('Service Unavailable'), true],
    ['"overloaded"', failure('The model is overloaded.'), true],
    ['an App Check throttle', failure(THROTTLED), false],
    ['no model configured', new ModelNotConfiguredError(), false],
    ['an unremarkable failure', failure('Something went wrong'), false],
  ])('%s → %s', (_, error, expected) => {
    expect(isRetryableFailure(error)).toBe(expected);
  });
});

describe('isTransientNetworkFailure', () => {
  it.each([
    ['"Failed to fetch" with no status', new TypeError('Failed to fetch'), true],
    ['"Load failed"', new TypeError('Load failed'), true],
    ['"NetworkError when attempting to fetch resource."', new TypeError('NetworkError when attempting to fetch resource.'), true],
    ['a fetch failure that carries a 500', failure('Failed to fetch', { status: 500 }), false],
    ['an abort, in any case of its name', failure('stopped', { name: 'aborterror' }), false],
    ['a plain failure', failure('Something went wrong'), false],
  ])('%s → %s', (_, error, expected) => {
    expect(isTransientNetworkFailure(error)).toBe(expected);
  });

  it('counts any failure while the device reports being offline', () => {
    vi.stubGlobal('navigator', { onLine: false });
    expect(isTransientNetworkFailure(failure('Something went wrong'))).toBe(true);
    expect(isTransientNetworkFailure(failure('x', { status: 403 }))).toBe(true);
  });
});

describe('appCheckThrottleOf', () => {
  it.each([
    ['the service wording with a time', failure(THROTTLED), { retryAfter: '12 minutes' }],
    ['the code alone', failure('appcheck/throttled'), {}],
    ['the 403 phrase alone', failure('Requests throttled due to previous 403 error'), {}],
    ['our own error', new AppCheckThrottledError('01d:00m:00s'), { retryAfter: '01d:00m:00s' }],
    ['another failure', failure('[403 Forbidden] denied'), null],
  ])('reads %s', (_, error, expected) => {
    expect(appCheckThrottleOf(error)).toEqual(expected);
  });
});
