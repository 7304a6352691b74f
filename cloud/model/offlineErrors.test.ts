import { describe, expect, it } from 'vitest';
import { CloudError } from '../errors';
import { isOfflineError, isOfflineLikeError } from './offlineErrors';

describe('offline errors', () => {
  it.each([
    [new CloudError('unavailable', 'x'), true, true],
    [new CloudError('firestore/unavailable', 'x'), true, false],
    [new CloudError('deadline-exceeded', 'x'), true, false],
    [new CloudError('firestore/deadline-exceeded', 'x'), true, false],
    [new Error('Failed to get document because the client is offline.'), true, true],
    [new Error('The Client Is Offline'), true, true],
    [new CloudError('permission-denied', 'Missing or insufficient permissions.'), false, false],
    [new CloudError('functions/unavailable', 'x'), false, false],
    ['offline', false, false],
    [null, false, false],
  ])('%s → offline-like %s, offline %s', (error, offlineLike, offline) => {
    expect([isOfflineLikeError(error), isOfflineError(error)]).toEqual([offlineLike, offline]);
  });
});
