import type { BuildConfig } from '../base/config/buildConfig';
import type { CloudOpener } from '../cloud';
import { createFirebaseTransport } from './firebaseTransport';
import { capabilitiesOf } from './modelService/capabilities';
import type { ModelService } from './modelService/modelService';
import type { ModelAnswer, ModelRequest, ModelStream } from './modelRequest';
import type { ModelKey } from './models';
import { NO_MODEL_TRANSPORT } from './noModelTransport';

/** A request with its model key, and the key's identifier in the model table. */
export interface TransportRequest extends Omit<ModelRequest, 'model'> {
  modelKey: ModelKey;
  modelId: string;
}

/**
 * How generations reach a model. Retry, time-outs and parsing sit above it and are always the
 * same. An aborted signal cancels the request, and the call fails with an AbortError.
 */
export interface ModelTransport {
  generate(request: TransportRequest, signal?: AbortSignal): Promise<ModelAnswer>;
  generateStream(request: TransportRequest, signal?: AbortSignal): Promise<ModelStream>;
}

/**
 * The transport for each call: Firebase AI when the build has a Firebase project; otherwise the
 * learner's own service while it offers chat; otherwise none.
 */
export function transportFor(config: Readonly<BuildConfig>, cloud: CloudOpener, service: ModelService): () => ModelTransport {
  if (config.firebase) {
    const firebase = createFirebaseTransport(cloud);
    return () => firebase;
  }
  return () => (capabilitiesOf(false, service.getState()).chat ? service.transport : NO_MODEL_TRANSPORT);
}
