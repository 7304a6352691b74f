import 'fake-indexeddb/auto';
import { expect, it } from 'vitest';
import { runLocalConformance } from './runLocalConformance';
import { CONFORMANCE_CASES } from './runCloudConformance';

it('the local back end passes every conformance case', async () => {
  const report = await runLocalConformance();
  expect(report.failures).toEqual([]);
  expect(report).toMatchObject({ passed: CONFORMANCE_CASES.length, skipped: 0 });
}, 120_000);
