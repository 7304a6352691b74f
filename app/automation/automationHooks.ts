// Page services for end-to-end tests and benchmarks, installed only under WebDriver (see main.tsx).
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { MODEL, userTurn } from '../../assistant';
import { LANGUAGE } from '../../base/i18n/strings';
import type { Services } from '../../base/services/registry';
import { CLOUD, collection, doc, limit, orderBy, query, serverTimestamp, where } from '../../cloud';
import { runLocalConformance } from '../../cloud/conformance';
import { CONTENT, CONTENT_MANIFEST, contentPoolFiles } from '../../content';
import { CATALOG } from '../../course/catalogService';
import { normalizeLesson } from '../../course/normalizeLesson';
import { SESSION } from '../../learner';
import { AUDIO } from '../../practice/audio';
import { DICTIONARY } from '../../vocabulary/dictionary';
import { OVERLAYS } from '../frame/overlays';

function automationHooks(services: Services) {
  const content = services.get(CONTENT);
  return {
    contentManifest: CONTENT_MANIFEST,
    queryContent: content.query,
    contentWorkerStatus: content.status,
    timeContentQuery: content.time,
    contentPoolFiles,
    catalog: services.get(CATALOG),
    dictionary: services.get(DICTIONARY),
    catalogSummary: CATALOG_SUMMARY,
    normalizeLesson,
    setLanguage: (code: string) => services.get(LANGUAGE).setSelectedLanguage(code),
    session: services.get(SESSION),
    openCustomize: services.get(OVERLAYS).openCustomize,
    model: services.get(MODEL),
    userTurn,
    audio: services.get(AUDIO),
    cloud: { services: services.get(CLOUD), doc, collection, query, where, orderBy, limit, serverTimestamp, runLocalConformance },
  };
}

export type AutomationHooks = ReturnType<typeof automationHooks>;

declare global {
  interface Window {
    __ORVANA_TEST__?: AutomationHooks;
  }
}

export function installAutomationHooks(services: Services): void {
  window.__ORVANA_TEST__ = automationHooks(services);
}
