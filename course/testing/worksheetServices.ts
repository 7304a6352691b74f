// What the worksheet's component tests render it with: the real progress and points services on
// a local back end, the real catalog over the given lesson documents, and a model client that is
// either absent or scripted (the one edge this machine cannot reach).
import { createModelClient, MODEL, MODEL_CAPABILITIES, NO_MODEL_TRANSPORT, type ModelCapabilities, type ModelClient } from '../../assistant';
import { createStore } from '../../base/services/store';
import { SESSION_SETTINGS } from '../../base/settings/settingsStore';
import { CONNECTIVITY, createConnectivityService } from '../../base/shell/connectivity';
import { createShellService, SHELL } from '../../base/shell/shellState';
import type { DocumentStore } from '../../cloud';
import { createPointsService, createPointsToasts, POINTS, POINTS_TOASTS } from '../../community/points';
import { SESSION, type LearnerDocument, type SessionService, type SessionState } from '../../learner';
import { testServices } from '../../utils/testing/testServices';
import { THAI_ROMANIZER } from '../../vocabulary/thaiDisplay';
import { CATALOG, createCatalogService } from '../catalogService';
import type { LessonDocument, LessonReader } from '../lessonReader';
import { createWorksheetProgressService, WORKSHEET_PROGRESS } from '../progress';

export interface WorksheetServicesOptions {
  /** Absent: no language model is configured. */
  model?: ModelClient;
  /** The course's lesson documents, all in one locale. */
  course?: LessonDocument[];
}

export function worksheetServices(store: () => Promise<DocumentStore>, learner: LearnerDocument, { model = createModelClient(() => NO_MODEL_TRANSPORT), course = [] }: WorksheetServicesOptions = {}) {
  const services = testServices();
  const session = createStore<SessionState>({
    user: { uid: learner.uid, email: null, displayName: null, photoURL: null, emailVerified: true, providerIds: ['password'] },
    userProfile: learner,
    loading: false,
    profileLoadError: false,
    authHint: true,
    authInitError: false,
  });
  services.provide(SESSION, session as unknown as SessionService);
  const connectivity = services.provide(CONNECTIVITY, createConnectivityService(window));
  services.provide(SHELL, createShellService(connectivity));
  services.provide(MODEL, model);
  const chat = model.isConfigured();
  services.provide(MODEL_CAPABILITIES, createStore<ModelCapabilities>({ chat, speech: false, transcription: false, source: chat ? 'service' : null }));
  const reader: LessonReader = {
    readCatalog: async () => course,
    readLesson: async (_, id) => course.find((lesson) => lesson.id === id) ?? null,
    readUnit: async (_, unit) => course.filter((lesson) => String(lesson.id).startsWith(`${unit}.`)),
  };
  const catalog = services.provide(CATALOG, createCatalogService({ reader, summary: [], languageCode: 'en' }));
  services.provide(WORKSHEET_PROGRESS, createWorksheetProgressService(store));
  services.provide(POINTS, createPointsService({ store }));
  const toasts = services.provide(POINTS_TOASTS, createPointsToasts(services.get(SESSION_SETTINGS), () => undefined));
  services.provide(THAI_ROMANIZER, null);
  return { services, toasts, catalog };
}
