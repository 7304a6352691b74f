// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { installErrorFilters } from './errorFilters';

function rejection(reason: unknown): PromiseRejectionEvent {
  const event = new Event('unhandledrejection', { cancelable: true }) as PromiseRejectionEvent;
  Object.defineProperty(event, 'reason', { value: reason });
  return event;
}

describe('global error filters', () => {
  it('silences attestation timeouts, reloads on module failures and lets everything else through', () => {
    const warnings: unknown[] = [];
    let reloads = 0;
    const uninstall = installErrorFilters(window, { reloadAfterModuleError: () => (reloads++, true), log: { warn: (...args) => warnings.push(args) } });
    const events = ['Timeout (u)', new Error('reCAPTCHA Timeout while refreshing'), new TypeError('Failed to fetch dynamically imported module: x.js'), new Error('real bug')].map(rejection);
    events.forEach((event) => window.dispatchEvent(event));
    expect(events.map((event) => event.defaultPrevented)).toEqual([true, true, false, false]);
    expect(warnings).toHaveLength(2);
    expect(reloads).toBe(1);
    uninstall();
    window.dispatchEvent(rejection('Timeout (u)'));
    expect(warnings).toHaveLength(2);
  });
});
