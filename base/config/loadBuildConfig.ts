import { existsSync, readFileSync } from 'node:fs';
import type { BuildConfig, FirebaseWebConfig } from './buildConfigTypes';

const TEXT_KEYS = [
  'storageBucket',
  'signInPageUrl',
  'webAppUrl',
  'privacyPolicyUrl',
  'termsUrl',
  'releaseNotesUrl',
  'dictionaryUrl',
  'appCheckSiteKey',
  'webPushKey',
  'adminEmail',
] as const;

const FIREBASE_REQUIRED = ['apiKey', 'projectId', 'appId'] as const;
const FIREBASE_OPTIONAL = ['authDomain', 'storageBucket', 'messagingSenderId', 'measurementId'] as const;

/**
 * Reads orvana.config.json for the page build. Only the known keys reach the bundle, so
 * host-only settings in the same file never end up in the page. Absent file: nothing configured.
 */
export function loadBuildConfig(file: string): BuildConfig {
  if (!existsSync(file)) return {};
  let raw: unknown;
  try {
    raw = JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    throw new Error(`${file} is not valid JSON: ${(error as Error).message}`);
  }
  return checkBuildConfig(raw, file);
}

export function checkBuildConfig(raw: unknown, source: string): BuildConfig {
  if (!isRecord(raw)) throw new Error(`${source} must hold a JSON object.`);
  const config: BuildConfig = {};
  for (const key of TEXT_KEYS) {
    const value = optionalText(raw, key, source);
    if (value !== undefined) config[key] = value;
  }
  if (raw.firebase !== undefined) config.firebase = checkFirebase(raw.firebase, `${source}: firebase`);
  return config;
}

function checkFirebase(raw: unknown, source: string): FirebaseWebConfig {
  if (!isRecord(raw)) throw new Error(`${source} must be an object.`);
  const config: Partial<FirebaseWebConfig> = {};
  for (const key of FIREBASE_REQUIRED) {
    const value = optionalText(raw, key, source);
    if (value === undefined) throw new Error(`${source} needs "${key}".`);
    config[key] = value;
  }
  for (const key of FIREBASE_OPTIONAL) {
    const value = optionalText(raw, key, source);
    if (value !== undefined) config[key] = value;
  }
  return config as FirebaseWebConfig;
}

function optionalText(record: Record<string, unknown>, key: string, source: string): string | undefined {
  const value = record[key];
  if (value === undefined || value === '') return undefined;
  if (typeof value !== 'string') throw new Error(`${source}: "${key}" must be a string.`);
  return value;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
