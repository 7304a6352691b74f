// The model client as features use it. Transports and the retry rule's internals stay inside.
export { MODEL, createModelClient } from './modelClient';
export type { CallOptions, JsonCallOptions, ModelClient, StreamJsonOptions, StreamTextOptions } from './modelClient';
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
export { TimeoutError, withTimeout } from './withTimeout';
export { ensureAppCheck } from './appCheck';
export type { AppCheckTokenSource } from './appCheck';
export {
  AppCheckThrottledError,
  ContentBlockedError,
  ModelNotConfiguredError,
  ModelParseError,
} from './modelErrors';
export { buildCoreSystemPrompt } from './coreSystemPrompt';
export type { CorePromptOptions } from './coreSystemPrompt';
export { ROMANIZATION_RULES } from './romanizationRules';
