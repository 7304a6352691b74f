import { BUILD_CONFIG, type BuildConfig } from '../base/config/buildConfig';
import { createFirebaseTransport } from './firebaseTransport';
import type { ModelAnswer, ModelRequest, ModelStream } from './modelRequest';
import { NO_MODEL_TRANSPORT } from './noModelTransport';

/** A request with its model key resolved to the service's model identifier. */
export interface TransportRequest extends Omit<ModelRequest, 'model'> {
  modelId: string;
}

/** How generations reach a model. Retry, time-outs and parsing sit above it and are always the same. */
export interface ModelTransport {
  generate(request: TransportRequest): Promise<ModelAnswer>;
  generateStream(request: TransportRequest): Promise<ModelStream>;
}

export function transportFor(config: Readonly<BuildConfig>): ModelTransport {
  return config.firebase ? createFirebaseTransport() : NO_MODEL_TRANSPORT;
}

let active: ModelTransport | undefined;

export function modelTransport(): ModelTransport {
  active ??= transportFor(BUILD_CONFIG);
  return active;
}

/** False when no model service is configured: features say so instead of trying. */
export function isModelConfigured(): boolean {
  return modelTransport() !== NO_MODEL_TRANSPORT;
}

/** Puts `transport` in place of the configured one (tests); returns a function that undoes it. */
export function replaceModelTransport(transport: ModelTransport): () => void {
  const previous = active;
  active = transport;
  return () => {
    active = previous;
  };
}
