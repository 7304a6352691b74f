import type { AI, GenerateContentRequest, GenerativeModel } from 'firebase/ai';
import { attestedFirebaseApp, type CloudOpener } from '../cloud';
import type { ModelTransport, TransportRequest } from './modelTransport';

interface ModelService {
  readonly ai: AI;
  readonly getGenerativeModel: typeof import('firebase/ai').getGenerativeModel;
}

/**
 * The generative-model service of the configured Firebase project. The SDK is imported only on
 * the first call, so builds without a Firebase configuration never load it.
 */
export function createFirebaseTransport(cloud: CloudOpener): ModelTransport {
  let service: Promise<ModelService> | undefined;

  function connected(): Promise<ModelService> {
    service ??= connect(cloud).catch((error: unknown) => {
      // Let the next call try again instead of failing for the rest of the page's life.
      service = undefined;
      throw error;
    });
    return service;
  }

  async function modelFor(request: TransportRequest): Promise<GenerativeModel> {
    const { ai, getGenerativeModel } = await connected();
    return getGenerativeModel(ai, { model: request.modelId, systemInstruction: request.systemInstruction });
  }

  return {
    async generate(request, signal) {
      const model = await modelFor(request);
      const { response } = await model.generateContent(wireRequest(request), { signal });
      return response;
    },
    async generateStream(request, signal) {
      const model = await modelFor(request);
      return model.generateContentStream(wireRequest(request), { signal });
    },
  };
}

function wireRequest(request: TransportRequest): GenerateContentRequest {
  return {
    contents: request.contents,
    generationConfig: request.generationConfig,
    safetySettings: request.safetySettings ? [...request.safetySettings] : undefined,
  };
}

async function connect(cloud: CloudOpener): Promise<ModelService> {
  // The flag is a literal, so a build without a Firebase project drops this branch and its SDK.
  if (__ORVANA_FIREBASE__) {
    // App Check must be started before the model service is created, which picks it up once.
    const [app, { getAI, getGenerativeModel, AgentPlatformBackend }] = await Promise.all([attestedFirebaseApp(cloud), import('firebase/ai')]);
    return { ai: getAI(app, { backend: new AgentPlatformBackend('global') }), getGenerativeModel };
  }
  throw new Error('This build of Orvana has no Firebase project for the model to use.');
}
