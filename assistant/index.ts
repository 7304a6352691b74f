// The model client as features use it. Transports and the retry rule's internals stay inside.
export { MODEL, createModelClient } from './modelClient';
export type { CallOptions, JsonCallOptions, ModelClient, ModelClientOptions, StreamJsonOptions, StreamTextOptions } from './modelClient';
export { MODELS, MODEL_TIMEOUT_MS, THINKING_LEVELS, thinkingConfig } from './models';
export type { ModelKey, ThinkingLevelKey } from './models';
export { ADMIN_SAFETY_SETTINGS, userTurn } from './modelRequest';
export type { MediaPart, ModelAnswer, ModelRequest, ModelStream, ResponseSchema } from './modelRequest';
export { extractText } from './answerText';
export { transportFor, type ModelTransport, type TransportRequest } from './modelTransport';
export { NO_MODEL_TRANSPORT } from './noModelTransport';
export { mergeStreamText } from './mergeStreamText';
export { parseJsonAnswer } from './parseJsonAnswer';
export { parsePartialRecord } from './partialJson';
export { retryWithBackoff } from './retryWithBackoff';
export { isRetryableFailure } from './failureClassification';
export { TimeoutError, withTimeout } from './withTimeout';
export { ensureAppCheck } from './appCheck';
export type { AppCheckTokenSource } from './appCheck';
export {
  AppCheckThrottledError,
  ContentBlockedError,
  ModelNotConfiguredError,
  ModelParseError,
  ModelServiceError,
} from './modelErrors';
export type { ModelServiceFailure } from './modelErrors';
export { buildCoreSystemPrompt } from './coreSystemPrompt';
export type { CorePromptOptions } from './coreSystemPrompt';
export { ROMANIZATION_RULES } from './romanizationRules';

// The learner's own OpenAI-compatible service, and what the app can offer with it (README.md).
export { MODEL_CAPABILITIES, createModelCapabilities, useModelCapabilities } from './modelService/capabilities';
export type { ModelCapabilities } from './modelService/capabilities';
export { MODEL_SERVICE, createModelService } from './modelService/modelService';
export type { ModelService } from './modelService/modelService';
export { desktopModelHost } from './modelService/desktopHost';
export type { ServiceAudio } from './modelService/serviceAudio';
export { decodeWav, encodeWav, resample } from './modelService/wav';
export { ModelServiceSection } from './settings/ModelServiceSection';
