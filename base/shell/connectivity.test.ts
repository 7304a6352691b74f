import { describe, expect, it } from 'vitest';
import { createConnectivityService } from './connectivity';

describe('connectivity', () => {
  it('starts from navigator.onLine and follows the online and offline events, announcing only changes', () => {
    const target = Object.assign(new EventTarget(), { navigator: { onLine: true } });
    const connectivity = createConnectivityService(target);
    const seen: boolean[] = [];
    connectivity.subscribe(() => seen.push(connectivity.isOnline()));
    target.dispatchEvent(new Event('offline'));
    target.dispatchEvent(new Event('offline'));
    expect(connectivity.isOnline()).toBe(false);
    target.dispatchEvent(new Event('online'));
    expect(seen).toEqual([false, true]);
    connectivity.dispose();
    target.dispatchEvent(new Event('offline'));
    expect(connectivity.isOnline()).toBe(true);
    expect(createConnectivityService(Object.assign(new EventTarget(), { navigator: { onLine: false } })).isOnline()).toBe(false);
  });
});
