// Page services for end-to-end tests and benchmarks, installed only under WebDriver (see main.tsx).
import { CATALOG_SUMMARY } from '@generated/catalogSummary';
import { collection, doc, getCloud, query, serverTimestamp, where } from '../../cloud';
import { runLocalConformance } from '../../cloud/conformance';
import { CONTENT_MANIFEST, contentWorkerStatus, queryContent, timeContentQuery } from '../../content';
import { openIndexedDbPool } from '../../content/worker/filePool';
import { startCatalogService } from '../../course/catalog';
import { normalizeLesson } from '../../course/normalizeLesson';
import { openCustomize } from '../frame/overlays';
import { startLanguageService } from '../../base/i18n/strings';
import { startSessionService } from '../session/session';

/** The files in the content file pool, with their sizes. */
async function contentPoolFiles(): Promise<{ name: string; bytes: number }[]> {
  const pool = await openIndexedDbPool(indexedDB);
  if (!pool) return [];
  const files = [];
  for (const name of await pool.names()) files.push({ name, bytes: (await pool.read(name))?.byteLength ?? 0 });
  return files;
}

function automationHooks() {
  return {
    contentManifest: CONTENT_MANIFEST,
    queryContent,
    contentWorkerStatus,
    timeContentQuery,
    contentPoolFiles,
    catalog: startCatalogService(),
    catalogSummary: CATALOG_SUMMARY,
    normalizeLesson,
    setLanguage: (code: string) => startLanguageService().setSelectedLanguage(code),
    session: startSessionService(),
    openCustomize,
    cloud: { services: getCloud, doc, collection, query, where, serverTimestamp, runLocalConformance },
  };
}

export type AutomationHooks = ReturnType<typeof automationHooks>;

declare global {
  interface Window {
    __ORVANA_TEST__?: AutomationHooks;
  }
}

export function installAutomationHooks(): void {
  window.__ORVANA_TEST__ = automationHooks();
}
