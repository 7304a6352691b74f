/**
 * The one door to cloud services. Screens and services import from here only; which back end
 * answers (the local one, or Firebase when the build configures a project) is decided at build time.
 */
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { serviceKey } from '../base/services/registry';
import type { CloudServices } from './contract';

/** Opens the cloud services on first call; later calls share the opening. */
export type CloudOpener = () => Promise<CloudServices>;

export const CLOUD = serviceKey<CloudOpener>('cloud');

/** The page's opener: a failed opening is forgotten so that the next call tries again. */
export function createCloudOpener(): CloudOpener {
  let services: Promise<CloudServices> | null = null;
  return () => {
    services ??= openCloud().catch((error: unknown) => {
      services = null;
      throw error;
    });
    return services;
  };
}

async function openCloud(): Promise<CloudServices> {
  // The flag is a literal, so the bundler drops the unused branch: a build without a Firebase
  // project never carries the SDK.
  if (__ORVANA_FIREBASE__) {
    const { firebase } = BUILD_CONFIG;
    if (!firebase) throw new Error('The build configuration lost its Firebase settings.');
    const { createFirebaseServices } = await import('./firebase/services');
    return createFirebaseServices({ ...BUILD_CONFIG, firebase });
  }
  const { createLocalServices } = await import('./local/services');
  return createLocalServices();
}

/**
 * The Firebase app of a Firebase build, with App Check started: the model service builds on it
 * rather than starting its own. The cloud services are opened first, since they own both.
 */
export async function attestedFirebaseApp(cloud: CloudOpener): Promise<import('firebase/app').FirebaseApp> {
  await cloud();
  const { attestedFirebaseApp: attested } = await import('./firebase/services');
  return attested();
}

export * from './contract';
export { CloudError, errorCode, hasErrorCode } from './errors';
export { popupCredentialJson, type BrowserSignInProvider } from './browserSignIn';
export { collection, doc, autoId, type CollectionRef, type DocumentRef } from './refs';
export {
  documentId,
  limit,
  orderBy,
  query,
  startAfter,
  where,
  MAX_IN_VALUES,
  type OrderDirection,
  type Query,
  type QueryConstraint,
  type WhereOp,
} from './query';
export type { DataOptions, DocumentData, DocumentSnapshot, QuerySnapshot, SnapshotMetadata } from './snapshots';
export { deleteField, DeleteFieldValue, FieldPath, FieldValue, increment, IncrementValue, serverTimestamp, Timestamp, toFieldPath } from './values';
export { isPlainObject } from './plainObject';
export { downloadUrl, storagePathFromUrl } from './storagePaths';
export * from './model';
