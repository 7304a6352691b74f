import type { CloudServices } from '../contract';
import { collection, randomId } from '../refs';
import { accountCases } from './accountCases';
import { documentCases } from './documentCases';
import { functionCases } from './functionCases';
import { listenerCases } from './listenerCases';
import { offlineCases } from './offlineCases';
import { persistenceCases } from './persistenceCases';
import { queryCases } from './queryCases';
import { sentinelCases } from './sentinelCases';
import { storageCases } from './storageCases';
import type { ConformanceCase, ConformanceContext } from './types';
import { batchCases, transactionCases } from './writeCases';

/** Every case, in the order they run. */
export const CONFORMANCE_CASES: readonly ConformanceCase[] = [
  ...documentCases,
  ...sentinelCases,
  ...queryCases,
  ...transactionCases,
  ...batchCases,
  ...listenerCases,
  ...offlineCases,
  ...accountCases,
  ...storageCases,
  ...functionCases,
  ...persistenceCases,
];

export interface ConformanceOptions {
  /** Opens another instance on the same data (a second window, or the app after a restart). Cases that need it are skipped without it. */
  readonly openPeer?: () => Promise<CloudServices>;
  /** Runs only the cases whose name matches. */
  readonly filter?: RegExp;
  /** Time allowed per case (default 30 s). */
  readonly caseTimeoutMs?: number;
  /** Called after each case, for progress output. */
  readonly onCase?: (name: string, outcome: 'passed' | 'failed' | 'skipped', message?: string) => void;
}

export interface ConformanceReport {
  readonly passed: number;
  readonly failed: number;
  readonly skipped: number;
  readonly failures: readonly { readonly name: string; readonly message: string }[];
}

/**
 * Runs the cloud conformance cases against any implementation of the cloud services, without a
 * test framework, so the same cases run in Node and in the app's own window. Each run works in
 * collections and accounts of its own, so it never meets earlier data.
 */
export async function runCloudConformance(services: CloudServices, options: ConformanceOptions = {}): Promise<ConformanceReport> {
  const run = randomId(8).toLowerCase();
  const context: ConformanceContext = {
    services,
    collection: (name) => collection(`conformance_${run}_${name}`),
    email: (name) => `${name}-${run}@conformance.test`,
    openPeer: options.openPeer ?? null,
  };
  const failures: { name: string; message: string }[] = [];
  let passed = 0;
  let skipped = 0;
  for (const testCase of CONFORMANCE_CASES) {
    if (options.filter && !options.filter.test(testCase.name)) continue;
    if ((testCase.only && testCase.only !== services.capabilities.kind) || (testCase.needsPeer && !context.openPeer)) {
      skipped++;
      options.onCase?.(testCase.name, 'skipped');
      continue;
    }
    try {
      await withTimeout(testCase.run(context), options.caseTimeoutMs ?? 30_000);
      passed++;
      options.onCase?.(testCase.name, 'passed');
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      failures.push({ name: testCase.name, message });
      options.onCase?.(testCase.name, 'failed', message);
    }
  }
  return { passed, failed: failures.length, skipped, failures };
}

function withTimeout(work: Promise<void>, ms: number): Promise<void> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms`)), ms);
    work.then(
      () => {
        clearTimeout(timer);
        resolve();
      },
      (error: unknown) => {
        clearTimeout(timer);
        reject(error);
      },
    );
  });
}
