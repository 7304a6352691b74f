import { describe, expect, it } from 'vitest';
import { createConnectivityService } from './connectivity';
import { createShellService } from './shellState';

describe('requireOnline and the offline notice', () => {
  it('passes online, opens the notice offline, and closes it on dismiss or when the device is back', () => {
    const target = Object.assign(new EventTarget(), { navigator: { onLine: true } });
    const shell = createShellService(createConnectivityService(target));
    expect(shell.requireOnline()).toBe(true);
    expect(shell.getState().offlineNoticeOpen).toBe(false);

    target.dispatchEvent(new Event('offline'));
    expect(shell.getState().offlineNoticeOpen).toBe(false);
    expect(shell.requireOnline()).toBe(false);
    expect(shell.getState().offlineNoticeOpen).toBe(true);
    shell.dismissOfflineNotice();
    expect(shell.getState().offlineNoticeOpen).toBe(false);

    shell.requireOnline();
    target.dispatchEvent(new Event('online'));
    expect(shell.getState().offlineNoticeOpen).toBe(false);
  });
});
