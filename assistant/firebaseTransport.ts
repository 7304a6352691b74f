import type { AI, GenerateContentRequest, GenerativeModel } from 'firebase/ai';
import type { FirebaseWebConfig } from '../app/config/buildConfig';
import { errorCode } from './modelErrors';
import type { ModelTransport, TransportRequest } from './modelTransport';

interface ModelService {
  readonly ai: AI;
  readonly getGenerativeModel: typeof import('firebase/ai').getGenerativeModel;
}

/**
 * The generative-model service of the configured Firebase project. The SDK is imported only on
 * the first call, so builds without a Firebase configuration never load it.
 */
export function createFirebaseTransport(firebase: FirebaseWebConfig, appCheckSiteKey?: string): ModelTransport {
  let service: Promise<ModelService> | undefined;

  function connected(): Promise<ModelService> {
    service ??= connect(firebase, appCheckSiteKey).catch((error: unknown) => {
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
    async generate(request) {
      const model = await modelFor(request);
      const { response } = await model.generateContent(wireRequest(request));
      return response;
    },
    async generateStream(request) {
      const model = await modelFor(request);
      return model.generateContentStream(wireRequest(request));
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

async function connect(firebase: FirebaseWebConfig, appCheckSiteKey: string | undefined): Promise<ModelService> {
  const [{ getApps, initializeApp }, { getAI, getGenerativeModel, AgentPlatformBackend }] = await Promise.all([
    import('firebase/app'),
    import('firebase/ai'),
  ]);
  const app = getApps()[0] ?? initializeApp(firebase);
  // App Check must be in place before the service is created: the service picks it up once.
  if (appCheckSiteKey) {
    const { initializeAppCheck, ReCaptchaV3Provider } = await import('firebase/app-check');
    try {
      initializeAppCheck(app, { provider: new ReCaptchaV3Provider(appCheckSiteKey), isTokenAutoRefreshEnabled: true });
    } catch (error) {
      // Another part of the page attested this app first; the service uses that instance.
      if (!errorCode(error).endsWith('already-initialized')) throw error;
    }
  }
  return { ai: getAI(app, { backend: new AgentPlatformBackend('global') }), getGenerativeModel };
}
