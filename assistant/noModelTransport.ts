import { ModelNotConfiguredError } from './modelErrors';
import type { ModelTransport } from './modelTransport';

/** The default when the build names no model service: every call fails at once, and nothing pretends to answer. */
export const NO_MODEL_TRANSPORT: ModelTransport = {
  generate: () => Promise.reject(new ModelNotConfiguredError()),
  generateStream: () => Promise.reject(new ModelNotConfiguredError()),
};
