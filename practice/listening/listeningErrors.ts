// What the section says when a request fails: the learner's own service and a missing model in
// their own words, other failures by the words of their message, anything else the caller's text.
import { ModelNotConfiguredError, ModelServiceError, type ModelServiceFailure } from '../../assistant';

/** An interface string and its placeholders, translated where it is shown. */
export interface UiText {
  key: string;
  params?: Record<string, string | number>;
}

const SERVICE_FAILURES: Record<ModelServiceFailure, string> = {
  key: 'modelServiceFailedKey',
  access: 'modelServiceFailedAccessAny',
  model: 'modelServiceFailedModelAny',
  endpoint: 'modelServiceFailedEndpoint',
  request: 'modelServiceFailedRequest',
  media: 'modelServiceFailedRequest',
  busy: 'modelServiceFailedBusy',
  timeout: 'modelServiceFailedTimeout',
  redirect: 'modelServiceFailedRedirect',
  unreachable: 'modelServiceFailedUnreachable',
};

// Whole words only: "generated" must not read as "rate", nor "unblocked" as "blocked".
const MESSAGE_RULES: readonly (readonly [RegExp, string])[] = [
  [/\b(timed out|timeout)\b/, 'practiceErrorTimedOut'],
  [/\b429\b|\brate[ -]?limit/, 'practiceErrorRateLimited'],
  [/\b503\b|\boverloaded\b/, 'practiceErrorBusy'],
  [/\bblocked\b/, 'practiceErrorBlocked'],
  [/\bapi key\b|\bunauthori[sz]ed\b|\bpermission denied\b/, 'practiceErrorNotAvailable'],
];

export function listeningErrorText(error: unknown, fallback = 'practiceErrorFallback'): UiText {
  if (error instanceof ModelNotConfiguredError) return { key: 'listeningNeedsModelService' };
  if (error instanceof ModelServiceError) return { key: SERVICE_FAILURES[error.failure] };
  const message = (error instanceof Error ? error.message : typeof error === 'string' ? error : '').toLowerCase();
  const rule = message ? MESSAGE_RULES.find(([pattern]) => pattern.test(message)) : undefined;
  return { key: rule ? rule[1] : fallback };
}
