import { beforeEach, describe, expect, it } from 'vitest';
import { currentReadScope, readCounts, recordReads, resetReadCounts, withReadScope } from './readAccounting';

describe('read accounting', () => {
  beforeEach(resetReadCounts);

  it('counts in total and per scope, and restores the scope also after a failure', async () => {
    recordReads(2);
    await withReadScope('profile/load', async () => {
      recordReads(1);
      await withReadScope('profile/public_load', async () => recordReads(3));
      recordReads(1);
    });
    await expect(
      withReadScope('stories/list', async () => {
        recordReads(4);
        throw new Error('boom');
      }),
    ).rejects.toThrow('boom');
    recordReads(0);
    recordReads(5, 'chat/subscribe');
    expect(currentReadScope()).toBe('unscoped');
    expect(readCounts()).toEqual({
      total: 16,
      byScope: { unscoped: 2, 'profile/load': 2, 'profile/public_load': 3, 'stories/list': 4, 'chat/subscribe': 5 },
    });
    resetReadCounts();
    expect(readCounts()).toEqual({ total: 0, byScope: {} });
  });
});
