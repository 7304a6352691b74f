import type { BuildConfig } from '../base/config/buildConfig';
import type { CloudOpener } from '../cloud';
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

/** The model service the build configures: Firebase AI with a Firebase project, else none. */
export function transportFor(config: Readonly<BuildConfig>, cloud: CloudOpener): ModelTransport {
  return config.firebase ? createFirebaseTransport(cloud) : NO_MODEL_TRANSPORT;
}
