// The page's services, created once, in order, each available to those created after it: the
// device and the network, the data layers, the learner, the frame's own, then the features.
import {
  createModelCapabilities,
  createModelClient,
  createModelService,
  desktopModelHost,
  MODEL,
  MODEL_CAPABILITIES,
  MODEL_SERVICE,
  transportFor,
} from '../assistant';
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { createLanguageService } from '../base/i18n/languageService';
import { LANGUAGE } from '../base/i18n/strings';
import type { LearnerScoped } from '../base/services/learnerLifecycle';
import { createServiceRegistry, type Services } from '../base/services/registry';
import { createDeviceSettings, createRunSettings, SESSION_SETTINGS, SETTINGS } from '../base/settings/settingsStore';
import { CONNECTIVITY, createConnectivityService } from '../base/shell/connectivity';
import { createShellService, SHELL } from '../base/shell/shellState';
import { offerDownload } from '../base/ui/offerDownload';
import { CLOUD, createCloudOpener } from '../cloud';
import { checkStreakOnSignIn, createPointsService, createPointsState, createPointsToasts, POINTS, POINTS_STATE, POINTS_TOASTS } from '../community/points';
import { CONTENT, CONTENT_MANIFEST, createPageContent } from '../content';
import { createPageCatalog } from '../course/catalog';
import { createDeepExplain, createWordAudio, DEEP_EXPLAIN, WORD_AUDIO } from '../course/flashcards';
import { CATALOG } from '../course/catalogService';
import { CUSTOM_LESSONS } from '../course/lessonRoute';
import { createWorksheetProgressService, WORKSHEET_PROGRESS } from '../course/progress';
import { createTestResultsService, TEST_RESULTS } from '../course/tests/testResults';
import { browserDeviceInfo, createLiveLearner, createProfilePhotoService, createUserProfileService, decodePicture, LIVE_LEARNER, PROFILE_PHOTOS, PROFILES, reviewSchedule, SESSION } from '../learner';
import { createDayRecordStore, createTodaysPlanService, TODAYS_PLAN } from '../planning/plan';
import { createTaskTimer, TASK_TIMER, windowAttention } from '../planning/timer';
import { AUDIO, createAudioServices } from '../practice/audio';
import { createListeningService, LISTENING } from '../practice/listening';
import { desktopBridge } from '../utils/desktopShell';
import { createPersonalVocabulary, PERSONAL_VOCABULARY } from '../vocabulary/personal';
import { ABILITY, createAbilityEstimate } from '../planning/ability';
import { createReviewScheduler, dueReviewCount, REVIEW_SCHEDULE } from '../vocabulary/review';
import { THAI_ROMANIZER } from '../vocabulary/thaiDisplay';
import { createDictionary, DICTIONARY } from '../vocabulary/dictionary';
import { createSearchService, GLOBAL_SEARCH } from '../vocabulary/search';
import { createAccentUnlock } from './appearance/accentUnlock';
import { afterPaintWhenIdle, CONTENT_WARM_UP, createContentWarmUp } from './boot/contentWarmUp';
import { ACCENT_UNLOCK, APPEARANCE } from './appearance/appearance';
import { createAppearanceService } from './appearance/appearanceService';
import { createOverlays, OVERLAYS } from './frame/overlays';
import { createFrameNavigation, FRAME_NAVIGATION } from './frame/frameNavigation';
import { searchSettingActions } from './frame/searchSettings';
import { createProfileAssistant, PROFILE_ASSISTANT } from './profile/profileAssistant';
import { pageBrowserSignIn } from './session/desktopSignIn';
import { createProfileCache } from './session/profileCache';
import { createSessionService } from './session/sessionService';

export interface AppServices {
  services: Services;
  /** Started for each signed-in learner and stopped when they leave, in this order. */
  learnerScoped: readonly LearnerScoped[];
}

export function createAppServices(win: Window): AppServices {
  const registry = createServiceRegistry();
  const { provide } = registry;

  const settings = provide(SETTINGS, createDeviceSettings(win));
  const sessionSettings = provide(SESSION_SETTINGS, createRunSettings(win));
  const connectivity = provide(CONNECTIVITY, createConnectivityService(win));
  provide(SHELL, createShellService(connectivity));

  const cloud = provide(CLOUD, createCloudOpener());
  const documents = async () => (await cloud()).store;
  const content = provide(CONTENT, createPageContent());
  const bridge = desktopBridge();
  const modelService = provide(MODEL_SERVICE, createModelService({ settings, host: bridge ? desktopModelHost(bridge) : null }));
  const capabilities = provide(MODEL_CAPABILITIES, createModelCapabilities(BUILD_CONFIG.firebase !== undefined, modelService));
  const model = provide(MODEL, createModelClient(transportFor(BUILD_CONFIG, cloud, modelService)));

  const profiles = provide(
    PROFILES,
    createUserProfileService({ cloud, settings, isOnline: connectivity.isOnline, deviceInfo: browserDeviceInfo, offerDownload }),
  );
  const session = provide(
    SESSION,
    createSessionService({
      cloud,
      profiles,
      cache: createProfileCache(settings),
      settings,
      cookies: () => win.document.cookie,
      isOnline: connectivity.isOnline,
      browserSignIn: pageBrowserSignIn(win),
      afterProfileLoad: async (profile) => {
        checkStreakOnSignIn(profile.uid, profile);
        return false;
      },
    }),
  );
  provide(PROFILE_PHOTOS, createProfilePhotoService(async () => (await cloud()).storage, session, decodePicture));

  provide(APPEARANCE, createAppearanceService({ settings, systemQuery: win.matchMedia('(prefers-color-scheme: dark)') }));
  const language = provide(LANGUAGE, createLanguageService({ settings }));
  const overlays = provide(OVERLAYS, createOverlays());
  const navigation = provide(FRAME_NAVIGATION, createFrameNavigation());

  const audio = provide(AUDIO, createAudioServices({ settings, cloud, model, capabilities, serviceAudio: modelService.audio }));
  const catalog = provide(CATALOG, createPageCatalog(language, content));
  provide(
    CONTENT_WARM_UP,
    createContentWarmUp({ content, contentLanguage: () => language.getState().selectedLanguage.contentLanguageCode, idle: () => afterPaintWhenIdle(win) }),
  );
  const dictionary = provide(DICTIONARY, createDictionary({ content, manifest: CONTENT_MANIFEST, loadAsset: content.loadAsset }));
  provide(WORKSHEET_PROGRESS, createWorksheetProgressService(documents));
  // Thai that the lessons' own words do not cover is romanized from the dictionary.
  provide(THAI_ROMANIZER, async (thai) => {
    const { text, unknown, words } = await dictionary.romanizeThai(thai);
    return unknown.length === words.length ? null : text;
  });
  const pointsState = provide(POINTS_STATE, createPointsState(documents));
  const points = provide(POINTS, createPointsService({ store: documents }));
  const toasts = provide(POINTS_TOASTS, createPointsToasts(sessionSettings, () => audio.sounds.points()));
  provide(TEST_RESULTS, createTestResultsService({ store: documents, addPoints: points.addPoints, showPoints: toasts.showPoints }));
  provide(ACCENT_UNLOCK, createAccentUnlock(documents));
  provide(PROFILE_ASSISTANT, createProfileAssistant(model));
  provide(LISTENING, createListeningService({ model, transcription: audio.transcription, units: () => catalog.getState().units }));

  const reviews = provide(REVIEW_SCHEDULE, createReviewScheduler(documents));
  const personal = provide(PERSONAL_VOCABULARY, createPersonalVocabulary({ store: documents, session, language, model, points, toasts }));
  provide(CUSTOM_LESSONS, personal.customLesson);
  const ability = provide(ABILITY, createAbilityEstimate({ session, catalog, personal, language, settings }));
  provide(WORD_AUDIO, createWordAudio(audio, capabilities));
  provide(
    DEEP_EXPLAIN,
    createDeepExplain({
      model,
      settings,
      learner: () => ({ profile: session.getState().userProfile, compactContext: ability.getState().compactContext }),
      strings: language.strings,
      languageName: () => language.getState().selectedLanguage.name,
    }),
  );
  const search = provide(GLOBAL_SEARCH, createSearchService({ catalog, language, dictionary, savedWords: personal, settings: searchSettingActions(overlays, session, navigation, settings) }));

  const liveLearner = provide(LIVE_LEARNER, createLiveLearner(documents));
  const timer = provide(TASK_TIMER, createTaskTimer({ settings, attention: windowAttention(win) }));
  const todaysPlan = provide(
    TODAYS_PLAN,
    createTodaysPlanService({
      settings,
      records: createDayRecordStore(documents),
      timer,
      points,
      sources: {
        learner: liveLearner,
        courseLessons: { getState: catalog.lessons, subscribe: catalog.subscribe },
        customLessons: { getState: () => personal.getState().lessons, subscribe: personal.subscribe },
        dueCount: (learner, lessons) => dueReviewCount(reviewSchedule(learner), [{ lessons }]),
      },
    }),
  );

  return { services: registry, learnerScoped: [pointsState, reviews, personal, ability, search, liveLearner, todaysPlan] };
}
