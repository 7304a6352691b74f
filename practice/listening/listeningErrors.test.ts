import { describe, expect, it } from 'vitest';
import { ContentBlockedError, ModelNotConfiguredError, ModelServiceError, TimeoutError } from '../../assistant';
import { listeningErrorText } from './listeningErrors';

describe('the error texts of the section', () => {
  it.each([
    [new TimeoutError('Practice content timed out. Please try again.'), 'practiceErrorTimedOut'],
    [new Error('Request timeout'), 'practiceErrorTimedOut'],
    [new Error('HTTP 429'), 'practiceErrorRateLimited'],
    [new Error('Rate limit exceeded for this project'), 'practiceErrorRateLimited'],
    [new Error('The model is overloaded'), 'practiceErrorBusy'],
    [new Error('Service returned 503'), 'practiceErrorBusy'],
    [new ContentBlockedError(), 'practiceErrorBlocked'],
    [new Error('API key not valid'), 'practiceErrorNotAvailable'],
    [new Error('Unauthorized'), 'practiceErrorNotAvailable'],
    [new Error('PERMISSION DENIED for project'), 'practiceErrorNotAvailable'],
    // Words that only contain a keyword are not it.
    [new Error('Received malformed content from the API. The generated conversation or questions were missing.'), 'listeningLoadFailed'],
    [new Error('The separated parts were unblocked'), 'listeningLoadFailed'],
    [new Error('Accuracy of 4290 samples'), 'listeningLoadFailed'],
    [new Error(''), 'listeningLoadFailed'],
    ['a thrown string with no keyword', 'listeningLoadFailed'],
    [null, 'listeningLoadFailed'],
  ])('%s → %s', (error, key) => {
    expect(listeningErrorText(error, 'listeningLoadFailed')).toEqual({ key });
  });

  it('passes the model service and a missing model through in their own words, before the keywords', () => {
    expect(listeningErrorText(new ModelServiceError('The model service is rate limiting requests (429).', 'busy', 429), 'listeningLoadFailed')).toEqual({ key: 'modelServiceFailedBusy' });
    expect(listeningErrorText(new ModelServiceError('The model service refused the key.', 'key', 401))).toEqual({ key: 'modelServiceFailedKey' });
    expect(listeningErrorText(new ModelServiceError('The model service could not be reached: timeout', 'unreachable'))).toEqual({ key: 'modelServiceFailedUnreachable' });
    expect(listeningErrorText(new ModelNotConfiguredError(), 'listeningLoadFailed')).toEqual({ key: 'listeningNeedsModelService' });
  });

  it('falls back to the general text without a fallback of its own', () => {
    expect(listeningErrorText(new Error('Something odd'))).toEqual({ key: 'practiceErrorFallback' });
  });
});
