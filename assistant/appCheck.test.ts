import { describe, expect, it, vi } from 'vitest';
import { ensureAppCheck } from './appCheck';
import { AppCheckThrottledError } from './modelErrors';

function tokenSource(enabled: boolean, outcome: () => Promise<string>) {
  return { enabled, getToken: vi.fn(outcome) };
}

describe('ensureAppCheck', () => {
  it('asks for nothing when requests are not attested', async () => {
    const source = tokenSource(false, () => Promise.reject(new Error('should not be asked')));
    await expect(ensureAppCheck(source)).resolves.toBeUndefined();
    expect(source.getToken).not.toHaveBeenCalled();
  });

  it('succeeds once a token is at hand', async () => {
    const source = tokenSource(true, () => Promise.resolve('token'));
    await expect(ensureAppCheck(source)).resolves.toBeUndefined();
    expect(source.getToken).toHaveBeenCalledTimes(1);
  });

  it('reports a throttle with the time the service gave', async () => {
    const source = tokenSource(true, () =>
      Promise.reject(new Error('AppCheck: Requests throttled due to 403 error. Attempts allowed again after 01d:00m:00s (appcheck/throttled).')),
    );
    const error = await ensureAppCheck(source).catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(AppCheckThrottledError);
    expect(error).toMatchObject({ retryAfter: '01d:00m:00s' });
  });

  it('explains any other refresh failure', async () => {
    const source = tokenSource(true, () => Promise.reject(new Error('reCAPTCHA error')));
    await expect(ensureAppCheck(source)).rejects.toThrow(
      "Firebase App Check token refresh failed: reCAPTCHA error. If you're on localhost, verify the domain is allowed for your reCAPTCHA v3 key or register the Firebase App Check debug token.",
    );
  });
});
