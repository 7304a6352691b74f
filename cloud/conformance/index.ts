export { runCloudConformance, CONFORMANCE_CASES, type ConformanceOptions, type ConformanceReport } from './runCloudConformance';
export { runLocalConformance } from './runLocalConformance';
